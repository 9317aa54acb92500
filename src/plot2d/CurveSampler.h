#pragma once
// Samples an explicit, polar or parametric item into what the window then
// draws: runs of joined points (the pen is lifted at undefined points, at
// jumps the evaluator reports and outside the view), single dots when points
// are not connected, and the end markers and arrows as records. Nothing is
// drawn here; the stop callback is polled between samples.
#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "plot/CurveDrawing.h"

namespace zv {

// Item kinds 201, 202 and 203. The item must have been compiled. The slot the
// curve runs along and the family letter are restored afterwards.
CurveDrawing SampleCurve(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                         const CurveOptions& options = {}, const StopPoll& poll = {});

}  // namespace zv
