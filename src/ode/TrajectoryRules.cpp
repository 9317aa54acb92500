/*
 * Turns pixel settings into world units for one view: the base step is one pixel, each pixel
 * tolerance is scaled by that pixel, and the flags are copied.
 */
#include "ode/TrajectoryRules.h"

#include <cmath>

namespace zv {

TrajectoryTolerances TolerancesFor(const TrajectorySettings& s, Real pixelSize) {
    const Real px = std::fabs(pixelSize);
    TrajectoryTolerances t;
    t.baseStep = px;
    t.zeroVector = s.zeroVectorPx * px;
    t.closedCurve = s.closedCurvePx * px;
    t.minClosing = s.minClosingPx * px;
    t.abruptAngles = s.abruptAngles;
    t.infiniteSlopes = s.infiniteSlopes;
    return t;
}

}  // namespace zv
