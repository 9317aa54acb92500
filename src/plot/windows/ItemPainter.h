#pragma once
// Draws the items of a plane through a device context: the one painter the
// 2D window's base picture and the command-line plot share, so that what the
// command writes is what the window shows.
#include "layers/ColourTable.h"
#include "layers/Pen.h"
#include "layers/WorldMap.h"
#include "platform/DC.h"
#include "plot/CurveDrawing.h"
#include "plot/DrawerRegistry.h"
#include "plot/ItemArray.h"

namespace zv {

class FormulaTranslator;

struct ItemPaintColours {
    const ColourTable* table = nullptr;
    const ColourRoles* roles = nullptr;
    PenContext context;
};

// Draws one sampled drawing: runs as polylines with the item's pen, dots,
// the web, and the end markers. Given the plane's map, runs are drawn from
// their world points to a sixteenth of a pixel where the target keeps the
// fractions (smooth drawing, a high-density picture, a recording for SVG or
// PDF); aliased drawing stays on the rounded samples, pixel for pixel.
void PaintCurveDrawing(platform::DC& dc, const CurveDrawing& drawing, const ItemPaintColours& colours,
                       const WorldMap* planeMap = nullptr);

// Draws every visible item in paint order. The items must have been
// compiled. Returns 0, or the key that stopped the drawing.
int16_t PaintItems(platform::DC& dc, const DrawerRegistry& drawers, ItemArray& items, const ItemDrawEnv& env,
                   const ItemPaintColours& colours);

}  // namespace zv
