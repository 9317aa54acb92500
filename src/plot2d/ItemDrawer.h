#pragma once
// The one place that says which drawer draws an item of a given kind in the
// plane. Kinds drawn elsewhere (implicit curves, fields, cycloids)
// join this table when their drawers exist.
#include <vector>

#include "plot2d/CurveSampler.h"
#include "plot2d/ItemArray.h"

namespace zv {

// True when the kind has a drawer here.
bool HasItemDrawer(int16_t kind);

// Draws a visible item; a hidden item or a kind without a drawer gives an
// empty drawing. The item may be written to (segments and lines store what
// they drew).
CurveDrawing DrawPlotItem(PlotItem& item, FormulaTranslator& ft, const WorldMap& map,
                          const CurveOptions& options = {}, const StopPoll& poll = {});

// The order a full repaint draws the items in: item order, with points and
// number lists after everything else so that they lie on top.
std::vector<int> PaintOrder(const ItemArray& items);

}  // namespace zv
