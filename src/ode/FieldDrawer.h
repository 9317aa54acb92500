#pragma once
// Slope and vector fields (kinds 210, 211) with their trajectories, and
// recursions (kind 212) with their sequences, as drawings.
#include "ode/TrajectoryRules.h"
#include "plot/DrawerRegistry.h"

namespace zv {

// The field's short segments on its grid of rows ("filas"), each as long as
// the item's tenths of a percent of the window width: centred slopes, or
// vectors with an arrow in the direction of the field (at t = 0).
void AddFieldGrid(const PlotItem& item, const ItemDrawEnv& env, CurveDrawing& out);

// The field and every trajectory record, oldest first, in its record's pen;
// with the stroboscope on, isolated points at fixed time intervals instead
// of dx/dt curves.
CurveDrawing DrawFieldItem(const PlotItem& item, const ItemDrawEnv& env, const TrajectorySettings& settings);

// The terms of each sequence of a recursion: points of the record's size,
// joined when the item connects its points.
CurveDrawing DrawRecursionItem(const PlotItem& item, const ItemDrawEnv& env);

// The number of terms a sequence record asks for (kept in its end value).
int32_t SequenceTerms(const ItemAttachment& record);

}  // namespace zv
