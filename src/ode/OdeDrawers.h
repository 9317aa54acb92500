#pragma once
// The drawers of the kinds the trajectory engine serves, as rows for a
// window's drawer registry: implicit curves (their layout step searches and
// stores the components), vector and slope fields with their trajectories,
// and recursions with their sequences.
#include "ode/TrajectoryRules.h"
#include "plot/DrawerRegistry.h"

namespace zv {

// The trajectory settings of the drawing's window, or the built-in ones.
const TrajectorySettings& DrawSettings(const ItemDrawEnv& env);
// Those settings in world units of the drawing's map.
TrajectoryTolerances DrawTolerances(const ItemDrawEnv& env);

CurveDrawing DrawImplicitCurve(const PlotItem& item, const ItemDrawEnv& env);
// Finds the pieces of a curve that needs tracing and stores them with it.
void LayoutImplicitCurve(PlotItem& item, const ItemDrawEnv& env);

// Kinds 210 and 211: the field and its trajectories.
CurveDrawing DrawFieldCurves(const PlotItem& item, const ItemDrawEnv& env);
// Kind 212: the sequences of a recursion.
CurveDrawing DrawSequences(const PlotItem& item, const ItemDrawEnv& env);

}  // namespace zv
