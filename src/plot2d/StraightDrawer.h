#pragma once
// Segments (kind 205) and lines ax + by = c (kind 208) as clipped pieces
// with the item's pen. Both write back into the item what other tools read:
// the box of the segment, the drawn piece of the line.
#include "plot2d/CurveSampler.h"

namespace zv {

// The segment clipped to the view, and arrow marks at the ends SegmentArrows
// selects (only at ends inside the view). The bounds (lower, lower2, upper,
// upper2) get the lower and upper x and y of the whole segment, NotVertical
// whether it is not vertical. Nothing when an end is undefined.
CurveDrawing DrawSegmentItem(PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                             const CurveOptions& options = {});

// One piece per family member, clipped to the view shrunk by a pixel. The
// last drawn piece is kept in offsets 401/411 and 421/431, its box in
// 121/131 and 141/151; 55 says whether anything was drawn, 60 whether b is
// not 0.
CurveDrawing DrawLineItem(PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                          const CurveOptions& options = {});

}  // namespace zv
