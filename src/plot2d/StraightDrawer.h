#pragma once
// Segments (kind 205) and lines ax + by = c (kind 208) as clipped pieces
// with the item's pen. Their layout steps store in the item what other tools
// read: the box of the segment, the drawn piece of the line; drawing itself
// leaves the item alone.
#include "plot2d/CurveSampler.h"

namespace zv {

// Offsets 121/131 and 141/151 get the lower and upper x and y of the whole
// segment, 60 whether it is not vertical; nothing changes when an end is
// undefined.
void LayoutSegmentItem(PlotItem& item, FormulaTranslator& ft);
// The segment clipped to the view, and arrow marks at the ends offset 32
// selects (only at ends inside the view). Nothing when an end is undefined.
CurveDrawing DrawSegmentItem(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                             const CurveOptions& options = {});

// The last piece drawn is kept in offsets 401/411 and 421/431, its box in
// 121/131 and 141/151; 55 says whether anything is drawn, 60 whether b is
// not 0.
void LayoutLineItem(PlotItem& item, FormulaTranslator& ft, const WorldMap& map);
// One piece per family member, clipped to the view shrunk by a pixel.
CurveDrawing DrawLineItem(const PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                          const CurveOptions& options = {});

}  // namespace zv
