#include "ode/HeunTracer.h"

#include <cmath>

namespace zv {
namespace {

Vec3 Add(const Vec3& a, const Vec3& b, Real k) { return {a.x + k * b.x, a.y + k * b.y, a.z + k * b.z}; }
Vec3 Sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Real Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Real Norm(const Vec3& a) { return std::sqrt(Dot(a, a)); }
bool Finite(const Vec3& a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

struct Tracer {
    TrajectoryField& field;
    const HeunRules& rules;
    const StopPoll& poll;
    const TrajectorySink& sink;
    Vec3 start;
    Real tEnd;
    // The field's sign: a crossing point turns the way along the curve.
    Real orient = 1;
    TrajectoryResult r;
    // The way the last step went.
    Vec3 heading_{};

    bool Velocity(const Vec3& p, Real t, Vec3& v) {
        if (!field.Velocity(p, t, v) || !Finite(v)) return false;
        v = {orient * v.x, orient * v.y, orient * v.z};
        return true;
    }
    bool Passes(Real t) const { return rules.step > 0 ? t >= tEnd : t <= tEnd; }

    // Moves to q at time t; true when the closing test ends the trajectory there.
    bool Arrive(const Vec3& q, Real t) {
        const Vec3 from = r.point;
        r.length += Norm(Sub(q, from));
        r.point = q;
        r.t = t;
        ++r.steps;
        if (rules.autonomous && r.length > rules.minClosing &&
            L1DistanceToSegment(from, q, start) < rules.closedCurve) {
            // The last segment goes to the start itself.
            r.point = start;
            r.closed = true;
            r.end = TrajectoryEnd::Closed;
        }
        if (sink) sink(t, r.point);
        return r.closed;
    }

    // Steps over a point where the field vanishes or turns back: two base
    // steps straight on along the way travelled, back onto the curve, and on
    // in the direction of travel. False when there is no curve there.
    bool Cross(const Vec3& heading) {
        const Real len = Norm(heading);
        if (!rules.throughCrossings || !(len > 0)) return false;
        const Real jump = 2 * std::fabs(rules.step);
        const Vec3 unit{heading.x / len, heading.y / len, heading.z / len};
        const Vec3 aim = Add(r.point, unit, jump);
        Vec3 q = aim;
        if (!field.Project(q) || !Finite(q)) return false;
        const Vec3 moved = Sub(q, r.point);
        // The point found must lie ahead, about where we aimed.
        if (Norm(Sub(q, aim)) > std::fabs(rules.step) || Dot(moved, unit) < std::fabs(rules.step)) return false;
        Vec3 v;
        if (!field.Velocity(q, r.t, v) || !Finite(v) || Norm(v) < rules.zeroVector) return false;
        if (orient * Dot(v, unit) * (rules.step > 0 ? 1 : -1) < 0) orient = -orient;
        const Real dt = (rules.step > 0 ? 1 : -1) * Norm(moved) / (Norm(v) + kEps);
        if (Passes(r.t + dt)) return false;
        heading_ = moved;
        Arrive(q, r.t + dt);
        return true;
    }

    // One Heun step; sets r.end when the trajectory ends here.
    void Step() {
        const Real h = rules.step;
        const Vec3 p = r.point;
        const Real t = r.t;
        if ((r.end = field.Region(p, t)) != TrajectoryEnd::None) return;
        Vec3 v1;
        if (!Velocity(p, t, v1)) {
            r.end = TrajectoryEnd::Undefined;
            return;
        }
        const Real n1 = Norm(v1);
        if (rules.autonomous && n1 < rules.zeroVector) {
            if (!Cross(heading_)) r.end = TrajectoryEnd::ZeroVector;
            return;
        }
        Real dt = rules.autonomous ? h / (n1 + kEps) : h / (n1 + 1);
        bool last = false;
        if (Passes(t + dt)) {
            dt = tEnd - t;
            last = true;
        }
        const Vec3 predictor = Add(p, v1, dt);
        if ((r.end = field.Region(predictor, t + dt)) != TrajectoryEnd::None) return;
        Vec3 v2;
        if (!Velocity(predictor, t + dt, v2)) {
            r.end = TrajectoryEnd::Undefined;
            return;
        }
        const Vec3 travel = Add({}, v1, h > 0 ? 1 : -1);
        if (rules.autonomous && Norm(v2) < rules.zeroVector) {
            if (!Cross(travel)) r.end = TrajectoryEnd::ZeroVector;
            return;
        }
        // A field that turns back ends the trajectory; a curve through a
        // crossing point is carried over it even when that rule is off.
        if (Dot(v1, v2) < 0 && (rules.abruptAngles || rules.throughCrossings)) {
            if (Cross(travel)) return;
            if (rules.abruptAngles) {
                r.end = TrajectoryEnd::AbruptAngle;
                return;
            }
        }
        const Vec3 next = Add(p, Add(v1, v2, 1), dt / 2);
        if (!Finite(next)) {
            r.end = TrajectoryEnd::Undefined;
            return;
        }
        heading_ = Sub(next, p);
        if (Arrive(next, last ? tEnd : t + dt)) return;
        if (last) r.end = TrajectoryEnd::Duration;
    }
};

}  // namespace

Real L1DistanceToSegment(const Vec3& a, const Vec3& b, const Vec3& s) {
    const Vec3 ab = Sub(b, a);
    const Real len2 = Dot(ab, ab);
    Real u = len2 > 0 ? Dot(Sub(s, a), ab) / len2 : 0;
    if (!(u > 0)) u = 0;
    if (u > 1) u = 1;
    const Vec3 c = Add(a, ab, u);
    return std::fabs(c.x - s.x) + std::fabs(c.y - s.y) + std::fabs(c.z - s.z);
}

TrajectoryResult TraceTrajectory(TrajectoryField& field, const Vec3& start, Real t0, Real tEnd, const HeunRules& rules,
                                 const StopPoll& poll, const TrajectorySink& sink) {
    Tracer tr{field, rules, poll, sink, start, tEnd, 1, {}, {}};
    tr.r.point = start;
    tr.r.t = t0;
    if (sink) sink(t0, start);
    if (!(rules.step != 0) || !std::isfinite(rules.step) || tr.Passes(t0)) {
        tr.r.end = TrajectoryEnd::Duration;
        return tr.r;
    }
    const int64_t limit = rules.maxSteps > 0 ? rules.maxSteps : (poll ? 0 : kUnpolledStepLimit);
    while (tr.r.end == TrajectoryEnd::None) {
        tr.Step();
        if (tr.r.end != TrajectoryEnd::None) break;
        if (poll) {
            if (const int16_t key = poll()) {
                tr.r.key = key;
                tr.r.end = TrajectoryEnd::StopKey;
                break;
            }
        }
        if (limit > 0 && tr.r.steps >= limit) tr.r.end = TrajectoryEnd::StepLimit;
    }
    return tr.r;
}

}  // namespace zv
