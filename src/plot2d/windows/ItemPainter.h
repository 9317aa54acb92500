#pragma once
// Draws the items of a plane through a device context: the one painter the
// 2D window's base picture and the command-line plot share, so that what the
// command writes is what the window shows.
#include "layers/ColourTable.h"
#include "layers/Pen.h"
#include "layers/WorldMap.h"
#include "platform/DC.h"
#include "plot2d/CurveSampler.h"
#include "plot2d/ItemArray.h"

namespace zv {

class FormulaTranslator;

struct ItemPaintColours {
    const ColourTable* table = nullptr;
    const ColourRoles* roles = nullptr;
    PenContext context;
};

// Draws one sampled drawing: runs as polylines with the item's pen, dots,
// the web, and the end markers.
void PaintCurveDrawing(platform::DC& dc, const CurveDrawing& drawing, const ItemPaintColours& colours);

// Draws every visible item in paint order. The items must have been
// compiled. Returns 0, or the key that stopped the drawing.
int16_t PaintItems(platform::DC& dc, const WorldMap& map, ItemArray& items, FormulaTranslator& ft,
                   const ItemPaintColours& colours, const CurveOptions& options = {}, const StopPoll& poll = {});

}  // namespace zv
