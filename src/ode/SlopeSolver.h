#pragma once
// The solvers of dy/dx = F(x, y): Euler, modified Euler and Runge-Kutta
// steps of a fixed size, and the driver that runs them across a view with
// the stop rules of a slope-field solution.
#include <cstdint>
#include <functional>

#include "base/Real.h"
#include "ode/TrajectoryRules.h"
#include "plot/CurveDrawing.h"

namespace zv {

// The stored method codes: "Euler", "mod Euler", "Runge-Kutta".
enum class SlopeMethod : int16_t { Euler = 0, ModifiedEuler = 1, RungeKutta = 2 };

// The slope at (x, y); false where it has none.
using SlopeFunction = std::function<bool(Real x, Real y, Real& slope)>;

struct SlopePoint {
    Real x = 0;
    Real y = 0;
    // The infinite-slope test compares with the last slope of the step before.
    Real previousSlope = 0;
    bool hasPrevious = false;
};

// One step of size h (its sign is the direction). Returns None and moves p,
// or why the solution ends here (Undefined, InfiniteSlope) leaving p alone.
TrajectoryEnd SlopeStep(const SlopeFunction& f, SlopeMethod method, Real h, bool infiniteSlopes, SlopePoint& p);

struct SlopeRules {
    SlopeMethod method = SlopeMethod::RungeKutta;
    Real step = 0.1L;
    int64_t steps = 20;          // fewer than 2: until another rule ends it
    bool infiniteSlopes = true;
    bool windowLimit = false;    // y outside the view ends it too
    Real xMin = -5, xMax = 5, yMin = -5, yMax = 5;
    int64_t maxSteps = 0;        // 0: only the rules above (and the step limit when no key is read)
};

struct SlopeResult {
    TrajectoryEnd end = TrajectoryEnd::None;
    int64_t steps = 0;           // steps done
    Real x = 0;
    Real y = 0;
    int16_t key = 0;
};

// Receives the start and every point computed; `inView` is false for a
// point outside the view, which is not drawn.
using SlopeSink = std::function<void(Real x, Real y, bool inView)>;

SlopeResult SolveSlope(const SlopeFunction& f, Real x0, Real y0, const SlopeRules& rules, const StopPoll& poll,
                       const SlopeSink& sink);

}  // namespace zv
