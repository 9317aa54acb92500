#pragma once
// The trajectory driver of the tables: a vector field's trajectory
// (t, x, y, and z in space), a dy/dx solution (x, y) or a recursion's
// sequence (n, x, y, and z in space), computed again as the window draws it.
#include <functional>

#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "ode/ItemFields.h"
#include "ode/TrajectoryRules.h"
#include "text/TableText.h"

namespace zv {

// The room a window gives an item's trajectories.
using TrajectoryRoomFinder = std::function<TrajectoryRoom(const PlotItem&)>;

// The driver for kinds 210, 211, 212, 310 and 312 of a window with that map,
// rooms and tolerances; the references must outlive the driver's use. Other
// kinds give no rows.
TrajectoryDriver WindowTrajectoryDriver(FormulaTranslator& ft, const WorldMap& map, TrajectoryRoomFinder roomOf,
                                        const TrajectoryTolerances& tol);
// The same with the plane's rooms.
TrajectoryDriver PlaneTrajectoryDriver(FormulaTranslator& ft, const WorldMap& map, const TrajectoryTolerances& tol);

}  // namespace zv
