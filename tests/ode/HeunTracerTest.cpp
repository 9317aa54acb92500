// The dx/dt integrator: one turn of a rotation closes, the zero-vector and
// abrupt-angle rules, durations, backward time and the stop key.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "ode/HeunTracer.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::NearReal;
constexpr Real kPi = std::numbers::pi_v<Real>;
// One pixel in world units; the step and every tolerance in PixelRules are multiples of it.
constexpr Real kPixel = 0.01L;

// Adapts a function of point and time into a TrajectoryField. Velocity always reports success, so
// an undefined value reaches the tracer as NaN components.
class LambdaField final : public TrajectoryField {
public:
    explicit LambdaField(std::function<Vec3(const Vec3&, Real)> f) : f_(std::move(f)) {}
    bool Velocity(const Vec3& p, Real t, Vec3& v) override {
        v = f_(p, t);
        return true;
    }

private:
    std::function<Vec3(const Vec3&, Real)> f_;
};

// A direction of -1 gives a negative step, which is used to trace backward in time.
HeunRules PixelRules(Real direction = 1) {
    HeunRules r;
    r.step = direction * kPixel;
    r.zeroVector = 0.1L * kPixel;
    r.closedCurve = 0.7L * kPixel;
    r.minClosing = 5 * kPixel;
    return r;
}

// An end time so far away that some other rule always ends the trace first.
const Real kNoEnd = 1e18L;

LambdaField Rotation() {
    return LambdaField([](const Vec3& p, Real) { return Vec3{-p.y, p.x, 0}; });
}

TEST(HeunTracer, RotationClosesAfterOneTurn) {
    LambdaField field = Rotation();
    Vec3 last{};
    int points = 0;
    const TrajectoryResult r = TraceTrajectory(field, {1, 0, 0}, 0, kNoEnd, PixelRules(), {}, [&](Real, const Vec3& p) {
        last = p;
        ++points;
    });
    EXPECT_EQ(r.end, TrajectoryEnd::Closed);
    EXPECT_TRUE(r.closed);
    // One turn of the unit circle, about one pixel of arc per step.
    EXPECT_TRUE(NearReal(r.length, 2 * kPi, 0.01L));
    EXPECT_TRUE(NearReal(r.t, 2 * kPi, 0.01L));
    // One turn is 2π ≈ 6.283 in length; at 0.01 per step that is about 628 steps.
    EXPECT_NEAR(static_cast<double>(r.steps), 628, 3);
    // The last segment goes to the start point.
    EXPECT_EQ(last.x, 1);
    EXPECT_EQ(last.y, 0);
    // The callback runs once for the start point and once after each step.
    EXPECT_EQ(points, r.steps + 1);
}

TEST(HeunTracer, TimeDependentRotationTurnsUntilTheStopKey) {
    LambdaField field = Rotation();
    HeunRules rules = PixelRules();
    rules.autonomous = false;
    int calls = 0;
    // The poll returns kStopKey on its 3000th call. With autonomous off, the trace passes its
    // start without closing and has covered more than two turns by then.
    const TrajectoryResult r = TraceTrajectory(field, {1, 0, 0}, 0, kNoEnd, rules,
                                               [&] { return static_cast<int16_t>(++calls == 3000 ? kStopKey : 0); }, {});
    EXPECT_EQ(r.end, TrajectoryEnd::StopKey);
    EXPECT_FALSE(r.closed);
    EXPECT_GT(r.length, 2 * 2 * kPi);
}

TEST(HeunTracer, DurationEndsExactlyAtTheEndTimeBothWays) {
    LambdaField field = Rotation();
    // A quarter turn from (1, 0) reaches (0, 1) forward and (0, -1) backward, and t must land
    // exactly on the end time.
    const TrajectoryResult forward = TraceTrajectory(field, {1, 0, 0}, 0, kPi / 2, PixelRules(), {}, {});
    EXPECT_EQ(forward.end, TrajectoryEnd::Duration);
    EXPECT_EQ(forward.t, kPi / 2);
    EXPECT_TRUE(NearReal(forward.point.y, 1, 1e-4L));
    const TrajectoryResult backward = TraceTrajectory(field, {1, 0, 0}, 0, -kPi / 2, PixelRules(-1), {}, {});
    EXPECT_EQ(backward.end, TrajectoryEnd::Duration);
    EXPECT_EQ(backward.t, -kPi / 2);
    EXPECT_TRUE(NearReal(backward.point.y, -1, 1e-4L));
}

// (2 - x)^2 vanishes at x = 2 without changing sign: the trajectory creeps
// up to it and ends by the zero-vector rule.
TEST(HeunTracer, ZeroVectorEndsNearADoubleZero) {
    LambdaField field([](const Vec3& p, Real) { return Vec3{(2 - p.x) * (2 - p.x), 0, 0}; });
    const TrajectoryResult r = TraceTrajectory(field, {0, 0, 0}, 0, kNoEnd, PixelRules(), {}, {});
    EXPECT_EQ(r.end, TrajectoryEnd::ZeroVector);
    // The trace must end within four pixels below the zero, never past it.
    EXPECT_GT(r.point.x, 2 - 4 * kPixel);
    EXPECT_LE(r.point.x, 2);
}

// 2 - x changes sign at x = 2: the step overshoots, the field turns back,
// and the abrupt-angle rule ends it there; without the rule it hovers.
TEST(HeunTracer, AbruptAngleEndsAtASimpleZero) {
    LambdaField field([](const Vec3& p, Real) { return Vec3{2 - p.x, 0, 0}; });
    const TrajectoryResult r = TraceTrajectory(field, {0, 0, 0}, 0, kNoEnd, PixelRules(), {}, {});
    EXPECT_EQ(r.end, TrajectoryEnd::AbruptAngle);
    EXPECT_NEAR(static_cast<double>(r.point.x), 2, 2 * static_cast<double>(kPixel));
    HeunRules off = PixelRules();
    off.abruptAngles = false;
    // The step limit is lowered so that the hovering trace ends quickly.
    off.maxSteps = 5000;
    const TrajectoryResult hovering = TraceTrajectory(field, {0, 0, 0}, 0, kNoEnd, off, {}, {});
    EXPECT_EQ(hovering.end, TrajectoryEnd::StepLimit);
    EXPECT_NEAR(static_cast<double>(hovering.point.x), 2, 2 * static_cast<double>(kPixel));
}

TEST(HeunTracer, FieldWithoutValueAndRegionEnd) {
    LambdaField undefinedRight([](const Vec3& p, Real) {
        return p.x > 0.5L ? Vec3{NAN, 0, 0} : Vec3{1, 0, 0};
    });
    EXPECT_EQ(TraceTrajectory(undefinedRight, {0, 0, 0}, 0, kNoEnd, PixelRules(), {}, {}).end,
              TrajectoryEnd::Undefined);

    // Overrides Region so that the field itself ends the trace once x passes 1, reporting
    // WindowLimit.
    class Boxed final : public TrajectoryField {
    public:
        bool Velocity(const Vec3&, Real, Vec3& v) override {
            v = {1, 0, 0};
            return true;
        }
        TrajectoryEnd Region(const Vec3& p, Real) override {
            return p.x > 1 ? TrajectoryEnd::WindowLimit : TrajectoryEnd::None;
        }
    } boxed;
    const TrajectoryResult r = TraceTrajectory(boxed, {0, 0, 0}, 0, kNoEnd, PixelRules(), {}, {});
    EXPECT_EQ(r.end, TrajectoryEnd::WindowLimit);
    EXPECT_LE(r.point.x, 1);
}

TEST(HeunTracer, UnpolledComputationEndsAtTheStepLimit) {
    LambdaField drift([](const Vec3&, Real) { return Vec3{1, 0, 0}; });
    const TrajectoryResult r = TraceTrajectory(drift, {0, 0, 0}, 0, kNoEnd, PixelRules(), {}, {});
    EXPECT_EQ(r.end, TrajectoryEnd::StepLimit);
    // No poll is given, so only kUnpolledStepLimit can end an endless drift.
    EXPECT_EQ(r.steps, kUnpolledStepLimit);
}

}  // namespace
}  // namespace zv
