// The dy/dx solvers: the written steps of each method, their order of
// error, and the stop rules of a solution crossing the view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ode/SlopeSolver.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::NearReal;

bool Exponential(Real, Real y, Real& s) {
    s = y;
    return true;
}

struct MethodCase {
    std::string name;
    SlopeMethod method;
    Real firstStep;  // y after one step of 0.1 from (0, 1)
    int order;
};

class SlopeMethods : public ::testing::TestWithParam<MethodCase> {};

TEST_P(SlopeMethods, FirstStepOfExponentialIsTheWrittenOne) {
    SlopePoint p{0, 1};
    ASSERT_EQ(SlopeStep(Exponential, GetParam().method, 0.1L, true, p), TrajectoryEnd::None);
    EXPECT_TRUE(NearReal(p.x, 0.1L, 1e-18L));
    EXPECT_TRUE(NearReal(p.y, GetParam().firstStep, 1e-18L));
}

TEST_P(SlopeMethods, ErrorShrinksWithTheMethodsOrder) {
    auto errorAtOne = [&](int n) {
        SlopePoint p{0, 1};
        for (int k = 0; k < n; ++k) SlopeStep(Exponential, GetParam().method, 1.0L / n, true, p);
        return std::fabs(p.y - std::exp(1.0L));
    };
    const Real observed = std::log2(errorAtOne(20) / errorAtOne(40));
    EXPECT_NEAR(static_cast<double>(observed), GetParam().order, 0.15);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, SlopeMethods,
    ::testing::Values(MethodCase{"Euler", SlopeMethod::Euler, 1.1L, 1},
                      MethodCase{"ModifiedEuler", SlopeMethod::ModifiedEuler, 1.105L, 2},
                      // 1 + (0.05/3)(1 + 2*1.05 + 2*1.0525 + 1.10525)
                      MethodCase{"RungeKutta", SlopeMethod::RungeKutta, 1.1051708333333333333L, 4}),
    [](const ::testing::TestParamInfo<MethodCase>& info) { return info.param.name; });

class ReciprocalSlope : public ::testing::TestWithParam<SlopeMethod> {};

// dy/dx = 1/x from (-1, 1): the slope goes through infinity at the y axis,
// where the solution must end instead of running on to the right edge.
TEST_P(ReciprocalSlope, StopsAtTheYAxis) {
    SlopeRules rules;
    rules.method = GetParam();
    rules.step = 0.1L;
    rules.steps = 0;
    std::vector<Real> xs;
    const SlopeResult r = SolveSlope(
        [](Real x, Real, Real& s) {
            if (x == 0) return false;
            s = 1 / x;
            return true;
        },
        -1, 1, rules, {}, [&](Real x, Real, bool) { xs.push_back(x); });
    EXPECT_TRUE(r.end == TrajectoryEnd::InfiniteSlope || r.end == TrajectoryEnd::Undefined)
        << static_cast<int>(r.end);
    ASSERT_FALSE(xs.empty());
    EXPECT_LT(xs.back(), 0.15L);
    EXPECT_GE(xs.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Methods, ReciprocalSlope,
                         ::testing::Values(SlopeMethod::Euler, SlopeMethod::ModifiedEuler, SlopeMethod::RungeKutta),
                         [](const ::testing::TestParamInfo<SlopeMethod>& info) {
                             return std::to_string(static_cast<int>(info.param));
                         });

TEST(SlopeSolver, EndsByStepsViewAndWindowLimit) {
    auto flat = [](Real, Real, Real& s) {
        s = 3;
        return true;
    };
    SlopeRules rules;
    rules.step = 0.5L;
    rules.steps = 4;
    EXPECT_EQ(SolveSlope(flat, 0, 0, rules, {}, {}).end, TrajectoryEnd::StepCount);
    EXPECT_EQ(SolveSlope(flat, 0, 0, rules, {}, {}).steps, 4);
    // One step means no count: it runs until it leaves the view sideways,
    // points above the view not drawn but computed.
    rules.steps = 1;
    int hidden = 0;
    const SlopeResult sideways = SolveSlope(flat, 0, 0, rules, {}, [&](Real, Real, bool in) { hidden += !in; });
    EXPECT_EQ(sideways.end, TrajectoryEnd::LeftView);
    EXPECT_GT(hidden, 1);
    rules.windowLimit = true;
    const SlopeResult limited = SolveSlope(flat, 0, 0, rules, {}, {});
    EXPECT_EQ(limited.end, TrajectoryEnd::WindowLimit);
    EXPECT_EQ(limited.steps, 4);  // y = 6 after the fourth step
}

TEST(SlopeSolver, StopKeyEndsAnEndlessSolution) {
    SlopeRules rules;
    rules.step = 0;  // guarded: no endless loop on a zero step
    EXPECT_EQ(SolveSlope(Exponential, 0, 1, rules, {}, {}).end, TrajectoryEnd::Undefined);
    rules.step = 1e-9L;
    rules.steps = 0;
    int calls = 0;
    const SlopeResult r = SolveSlope(
        [](Real, Real, Real& s) {
            s = 0;
            return true;
        },
        0, 0, rules, [&] { return static_cast<int16_t>(++calls == 500 ? kStopKey : 0); }, {});
    EXPECT_EQ(r.end, TrajectoryEnd::StopKey);
    EXPECT_EQ(r.key, kStopKey);
    EXPECT_EQ(r.steps, 500);
}

}  // namespace
}  // namespace zv
