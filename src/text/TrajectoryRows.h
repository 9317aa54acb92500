#pragma once
// The trajectory driver of the plane's tables: a vector field's trajectory
// (t, x, y), a dy/dx solution (x, y) or a recursion's sequence (n, x, y),
// computed again as the window draws it.
#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "ode/TrajectoryRules.h"
#include "text/TableText.h"

namespace zv {

// The driver for kinds 210, 211 and 212 of a window with that map and those
// tolerances; the references must outlive the driver's use. Other kinds
// give no rows.
TrajectoryDriver PlaneTrajectoryDriver(FormulaTranslator& ft, const WorldMap& map, const TrajectoryTolerances& tol);

}  // namespace zv
