/*
 * Steps dy/dx = F(x, y) with fixed-size Euler, modified Euler or fourth-order Runge-Kutta steps
 * and drives them across a view. SlopeStep works on local copies of the last slope and moves the
 * point only after a whole step succeeds, carrying that slope into the next step. SolveSlope
 * repeats steps, sends every point to the sink with whether it lies in the view, and checks the
 * ending rules in a fixed order after each step.
 */
#include "ode/SlopeSolver.h"

#include <cmath>

namespace zv {
namespace {

// A slope that is NaN or infinite counts as no slope.
bool Slope(const SlopeFunction& f, Real x, Real y, Real& s) { return f(x, y, s) && std::isfinite(s); }

// Two consecutive slopes, scaled by k, large and of opposite sign: the
// solution passed through a vertical tangent.
bool JumpsThroughInfinity(Real k, Real s1, Real s2) { return (k * s1) * (k * s2) < -1; }

}  // namespace

TrajectoryEnd SlopeStep(const SlopeFunction& f, SlopeMethod method, Real h, bool infiniteSlopes, SlopePoint& p) {
    // The slopes are compared as the method meets them, the last one of the
    // step before included: a jump through infinity between any two of them
    // ends the solution, wherever it falls between the stages.
    const Real k = method == SlopeMethod::RungeKutta ? h / 2 : h;
    Real last = p.previousSlope;
    bool hasLast = p.hasPrevious;
    auto slope = [&](Real x, Real y, Real& s) {
        if (!Slope(f, x, y, s)) return TrajectoryEnd::Undefined;
        if (infiniteSlopes && hasLast && JumpsThroughInfinity(k, last, s)) return TrajectoryEnd::InfiniteSlope;
        last = s;
        hasLast = true;
        return TrajectoryEnd::None;
    };
    Real s1 = 0;
    if (const TrajectoryEnd e = slope(p.x, p.y, s1); e != TrajectoryEnd::None) return e;
    Real ny = p.y;
    switch (method) {
        case SlopeMethod::Euler:
            ny = p.y + h * s1;
            break;
        case SlopeMethod::ModifiedEuler: {
            Real s2 = 0;
            if (const TrajectoryEnd e = slope(p.x + h, p.y + h * s1, s2); e != TrajectoryEnd::None) return e;
            // The mean of the slopes at both ends of an Euler step.
            ny = p.y + (h * s1 + h * s2) / 2;
            break;
        }
        case SlopeMethod::RungeKutta: {
            Real s2 = 0, s3 = 0, s4 = 0;
            if (const TrajectoryEnd e = slope(p.x + k, p.y + k * s1, s2); e != TrajectoryEnd::None) return e;
            if (const TrajectoryEnd e = slope(p.x + k, p.y + k * s2, s3); e != TrajectoryEnd::None) return e;
            if (const TrajectoryEnd e = slope(p.x + 2 * k, p.y + 2 * k * s3, s4); e != TrajectoryEnd::None) return e;
            // k/3 equals h/6, the classical Runge-Kutta weighting.
            ny = p.y + (k / 3) * (s1 + 2 * s2 + 2 * s3 + s4);
            break;
        }
    }
    if (!std::isfinite(ny)) return TrajectoryEnd::Undefined;
    p.x += h;
    p.y = ny;
    // For Runge-Kutta this is the slope at the step's end, s4.
    p.previousSlope = last;
    p.hasPrevious = true;
    return TrajectoryEnd::None;
}

SlopeResult SolveSlope(const SlopeFunction& f, Real x0, Real y0, const SlopeRules& rules, const StopPoll& poll,
                       const SlopeSink& sink) {
    SlopeResult r;
    SlopePoint p{x0, y0};
    auto inView = [&](Real x, Real y) {
        return rules.xMin <= x && x <= rules.xMax && rules.yMin <= y && y <= rules.yMax;
    };
    if (sink) sink(x0, y0, inView(x0, y0));
    // An explicit maxSteps wins; without it a polled run has no step limit, and an unpolled one
    // stops at kUnpolledStepLimit so it cannot run forever.
    const int64_t limit = rules.maxSteps > 0 ? rules.maxSteps : (poll ? 0 : kUnpolledStepLimit);
    while (r.end == TrajectoryEnd::None) {
        // A zero, NaN or infinite step ends the solution as Undefined before any step is taken.
        if (!(std::fabs(rules.step) > 0) || !std::isfinite(rules.step)) {
            r.end = TrajectoryEnd::Undefined;
            break;
        }
        // A failed step leaves p at the last good point, which the result then reports.
        if ((r.end = SlopeStep(f, rules.method, rules.step, rules.infiniteSlopes, p)) != TrajectoryEnd::None) break;
        ++r.steps;
        const bool xOut = p.x < rules.xMin || p.x > rules.xMax;
        const bool yOut = p.y < rules.yMin || p.y > rules.yMax;
        if (sink) sink(p.x, p.y, !xOut && !yOut);
        // Leaving the x range always ends the solution; leaving the y range ends it only with
        // windowLimit, otherwise the sink receives points marked outside the view.
        if (xOut) r.end = TrajectoryEnd::LeftView;
        else if (yOut && rules.windowLimit) r.end = TrajectoryEnd::WindowLimit;
        else if (rules.steps >= 2 && r.steps >= rules.steps) r.end = TrajectoryEnd::StepCount;
        else if (poll) {
            if (const int16_t key = poll()) {
                r.key = key;
                r.end = TrajectoryEnd::StopKey;
            }
        }
        // The step limit is tested last, only when no other rule ended this step.
        if (r.end == TrajectoryEnd::None && limit > 0 && r.steps >= limit) r.end = TrajectoryEnd::StepLimit;
    }
    r.x = p.x;
    r.y = p.y;
    return r;
}

}  // namespace zv
