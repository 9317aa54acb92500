#pragma once
// The drawers of the kinds the trajectory engine serves, as rows for a
// window's drawer registry: implicit curves (their layout step searches and
// stores the components), vector and slope fields with their trajectories,
// and recursions with their sequences.
#include "ode/TrajectoryRules.h"
#include "plot/DrawerRegistry.h"

namespace zv {

// The tolerances a window's drawers use, for its map: the window's settings
// where it has them, else the built-in ones.
TrajectoryTolerances DrawTolerances(const ItemDrawEnv& env);

CurveDrawing DrawImplicitCurve(const PlotItem& item, const ItemDrawEnv& env);
// Finds the pieces of a curve that needs tracing and stores them with it.
void LayoutImplicitCurve(PlotItem& item, const ItemDrawEnv& env);

}  // namespace zv
