#pragma once
// The integrator of dx/dt systems: Heun steps of about one base step of arc
// length each, with the stop rules of the window's tolerances. The implicit
// tracer runs on it too (its field is the tangent of the level curve).
#include <cstdint>
#include <functional>

#include "base/Real.h"
#include "ode/TrajectoryRules.h"
#include "plot/CurveDrawing.h"

namespace zv {

// The system being integrated. No window: the caller wraps its trees.
class TrajectoryField {
public:
    virtual ~TrajectoryField() = default;
    // The field at p and t; false where it has no value.
    virtual bool Velocity(const Vec3& p, Real t, Vec3& v) = 0;
    // None while p may be drawn from, else why not (window limit, restriction).
    virtual TrajectoryEnd Region(const Vec3& /*p*/, Real /*t*/) { return TrajectoryEnd::None; }
    // Implicit curves: moves p onto the curve nearby; false when there is none.
    virtual bool Project(Vec3& /*p*/) { return false; }
};

struct HeunRules {
    Real step = 0;          // signed base step: negative integrates backwards
    Real zeroVector = 0;
    Real closedCurve = 0;
    Real minClosing = 0;
    bool autonomous = true; // the field does not depend on t
    bool abruptAngles = true;
    // Where the field turns back on itself (a crossing point of an implicit
    // curve), step over the point along the way travelled and go on.
    bool throughCrossings = false;
    int64_t maxSteps = 0;   // 0: no limit
};

struct TrajectoryResult {
    TrajectoryEnd end = TrajectoryEnd::None;
    Vec3 point;             // where it ended
    Real t = 0;
    int64_t steps = 0;
    Real length = 0;        // arc length travelled
    bool closed = false;
    int16_t key = 0;        // the stop key, when it ended by one
};

// Receives the start and every point reached, with its time.
using TrajectorySink = std::function<void(Real t, const Vec3& p)>;

// Integrates from `start` at t0 towards tEnd (the sign of rules.step must
// agree) until a stop rule, the stop key or the step limit ends it. A
// closed trajectory ends at its start point, which the sink receives last.
TrajectoryResult TraceTrajectory(TrajectoryField& field, const Vec3& start, Real t0, Real tEnd, const HeunRules& rules,
                                 const StopPoll& poll, const TrajectorySink& sink);

// The L1 distance from s to the nearest point of the segment a-b.
Real L1DistanceToSegment(const Vec3& a, const Vec3& b, const Vec3& s);

}  // namespace zv
