#pragma once
// The cobweb of an explicit item: from the seed up (or down) to the curve,
// across to the diagonal y = x, and again, as pixel strokes.
#include "plot2d/CurveSampler.h"

namespace zv {

// Appends the strokes to out.web and sets out.webPen and out.webArrowPx.
// The variable slot varSlot is left changed; the caller restores it.
void AddWeb(CurveDrawing& out, const PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
            const CurveOptions& options, int varSlot);

}  // namespace zv
