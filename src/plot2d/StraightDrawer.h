#pragma once
// Segments (kind 205) and lines ax + by = c (kind 208) as clipped pieces
// with the item's pen. Their layout steps store in the item what other tools
// read: the box of the segment, the drawn piece of the line; drawing itself
// leaves the item alone.
#include "plot2d/CurveSampler.h"

namespace zv {

// The bounds (lower, lower2, upper, upper2) get the lower and upper x and y
// of the whole segment, NotVertical whether it is not vertical; nothing
// changes when an end is undefined.
void LayoutSegmentItem(PlotItem& item, FormulaTranslator& ft);
// The segment clipped to the view, and arrow marks at the ends SegmentArrows
// selects (only at ends inside the view). Nothing when an end is undefined.
CurveDrawing DrawSegmentItem(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                             const CurveOptions& options = {});

// The last piece drawn is kept in DrawnLineX1 … DrawnLineY2, its box in the
// bounds; LineDrawn says whether anything is drawn, NotVertical whether b is
// not 0.
void LayoutLineItem(PlotItem& item, FormulaTranslator& ft, const WorldMap& map);
// One piece per family member, clipped to the view shrunk by a pixel.
CurveDrawing DrawLineItem(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                          const CurveOptions& options = {});

}  // namespace zv
