#pragma once
// The trajectory records of differential-equation items: making a record
// from the dialogs' values, and computing it again from its initial data
// (records hold no points: every drawing integrates anew).
//
// Record fields: the start point; the direction as a signed byte; t0; t end
// (a dy/dx record keeps its step count there); the dy/dx method; the
// family's parameter letter and value; the dy/dx step h.
#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "ode/HeunTracer.h"
#include "ode/ItemFields.h"
#include "ode/SlopeSolver.h"
#include "ode/TrajectoryRules.h"
#include "plot/PlotItem.h"

namespace zv {

// A dx/dt record from (x, y, z) at t0, forward or backward, for `duration`
// (no limit when not positive).
ItemAttachment MakeFieldRecord(const PlotItem& item, const Vec3& start, Real t0, Real duration, int direction);
// A dy/dx record from (x, y) with step h (its sign the direction), a step
// count (fewer than 2: unlimited) and a method.
ItemAttachment MakeSlopeRecord(const PlotItem& item, Real x, Real y, Real h, int32_t steps, SlopeMethod method);

// A sequence record of a recursion from `start` with that many terms (kept
// in its end value).
ItemAttachment MakeSequenceRecord(const PlotItem& item, const Vec3& start, int32_t terms);
// The record keeps the typed texts of its start (x, y, z, t): its type is
// raised by 1000, so that documents store them, and each computation
// evaluates its start from them.
void KeepStartTexts(ItemAttachment& record, const std::array<std::string, 4>& texts);

// The Heun rules of a dx/dt item's trajectory: the base step divided by the
// item's density (multiplied by |d| when d is not positive), signed by the
// direction.
HeunRules FieldRules(const PlotItem& item, const TrajectoryTolerances& tol, int direction);

// The record with its start point and time evaluated from its four texts
// when it keeps them (type above 1000), else as stored.
ItemAttachment CurrentStart(const ItemAttachment& record, FormulaTranslator& ft);

// Integrates a dx/dt record of the item (kind 210) with the window's
// tolerances for the map; the sink gets (t, point) from the start on.
TrajectoryResult TraceFieldRecord(const PlotItem& item, const ItemAttachment& record, FormulaTranslator& ft,
                                  const WorldMap& map, const TrajectoryTolerances& tol, const StopPoll& poll,
                                  const TrajectorySink& sink);
// The same in a room of its own (kind 310 in space, or a time window that
// integrates as its owner does).
TrajectoryResult TraceFieldRecord(const PlotItem& item, const ItemAttachment& record, FormulaTranslator& ft,
                                  const TrajectoryRoom& room, const TrajectoryTolerances& tol, const StopPoll& poll,
                                  const TrajectorySink& sink);

// Solves a dy/dx record of the item (kind 211) across the map's view.
SlopeResult SolveSlopeRecord(const PlotItem& item, const ItemAttachment& record, FormulaTranslator& ft,
                             const WorldMap& map, const TrajectoryTolerances& tol, const StopPoll& poll,
                             const SlopeSink& sink);

}  // namespace zv
