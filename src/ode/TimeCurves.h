#pragma once
// The curves of a time window: the coordinates of a field's trajectories
// against the time of their integration. The trajectories are integrated as
// their owner integrates them (its room, its tolerances, its parameter
// values); only the picture is the time window's.
#include <array>

#include "ode/FieldDrawer.h"
#include "ode/ItemFields.h"
#include "ode/TrajectoryRules.h"

namespace zv {

// Time-window types: 0 x(t), 1 y(t), 2 z(t) in space or every component in
// the plane, 3 every component in space.
inline constexpr int kTimeWindowTypes = 4;

// Which coordinates (x, y, z) a time window of type k plots against t for
// an owner of that dimension (2 or 3). The all-components window is the
// one whose type equals the dimension.
std::array<bool, 3> TimeComponents(int type, int dimension);

// The display mode of type k: 9 (t, x), 10 (t, y), 11 and 12.
inline int16_t TimeDisplayMode(int type) { return static_cast<int16_t>(type + 9); }

// Kinds whose trajectories a time window shows: vector fields (210, 310).
bool ShowsInTimeWindow(const PlotItem& item);

// The owner's way of integrating one item.
struct TimeIntegration {
    TrajectoryRoom room;
    TrajectoryTolerances tolerances;
    TrajectorySettings settings;  // the stroboscope
};

// Every trajectory record of the item, oldest first in its record's pen: one
// run per chosen coordinate, (t, coordinate) in the map, broken outside the
// view; with the stroboscope on, the strobe points of each coordinate. The
// first run starts at the record's start and time. With `onlyRecord` at 0 or
// more, that record alone (its index in the item's list).
CurveDrawing DrawTimeCurves(const PlotItem& item, FormulaTranslator& ft, const TimeIntegration& how,
                            const std::array<bool, 3>& components, const WorldMap& map,
                            const CurveOptions& options, const StopPoll& poll, int onlyRecord = -1);

// The range of the owner's view a time window of type k starts with: x
// (k = 0), y (1), in the plane the union of both (2); in space x, y, z of
// the scene box, or the union of all three (3).
void TimeWindowRange(int type, int dimension, const Vec3& lo, const Vec3& hi, Real& low, Real& high);

}  // namespace zv
