/*
 * Draws one item by finding its kind's drawer in a table. A hidden item, or a kind with no row,
 * gives an empty drawing. PaintOrder puts points and number lists after every other item so they
 * are painted on top.
 */
#include "plot2d/ItemDrawer.h"

#include <algorithm>

#include "plot2d/PointDrawer.h"
#include "plot2d/StraightDrawer.h"

namespace zv {
namespace {

using Drawer = CurveDrawing (*)(PlotItem&, FormulaTranslator&, const WorldMap&, const CurveOptions&, const StopPoll&);

// Only the curve sampler receives the stop poll; the other drawers ignore it.
CurveDrawing Curve(PlotItem& p, FormulaTranslator& ft, const WorldMap& m, const CurveOptions& o, const StopPoll& s) {
    return SampleCurve(p, ft, m, o, s);
}
CurveDrawing Segment(PlotItem& p, FormulaTranslator& ft, const WorldMap& m, const CurveOptions& o, const StopPoll&) {
    return DrawSegmentItem(p, ft, m, o);
}
CurveDrawing Line(PlotItem& p, FormulaTranslator& ft, const WorldMap& m, const CurveOptions& o, const StopPoll&) {
    return DrawLineItem(p, ft, m, o);
}

CurveDrawing Point(PlotItem& p, FormulaTranslator& ft, const WorldMap& m, const CurveOptions& o, const StopPoll&) {
    return DrawPointItem(p, ft, m, o);
}
CurveDrawing NumberList(PlotItem& p, FormulaTranslator& ft, const WorldMap& m, const CurveOptions& o, const StopPoll&) {
    return DrawNumberListItem(p, ft, m, o);
}

struct DrawerRow {
    int16_t kind;
    Drawer draw;
};

// Kinds 201..203 are sampled curves, 205 a segment, 208 a line, 209 a point, and 215 a number
// list.
constexpr DrawerRow kDrawers[] = {
    {201, Curve}, {202, Curve}, {203, Curve}, {205, Segment}, {208, Line}, {209, Point}, {215, NumberList},
};

// Returns the first row for the kind, or null if none matches.
const DrawerRow* Find(int16_t kind) {
    const auto* it = std::find_if(std::begin(kDrawers), std::end(kDrawers), [kind](const DrawerRow& r) { return r.kind == kind; });
    return it == std::end(kDrawers) ? nullptr : it;
}

}  // namespace

bool HasItemDrawer(int16_t kind) { return Find(kind) != nullptr; }

CurveDrawing DrawPlotItem(PlotItem& item, FormulaTranslator& ft, const WorldMap& map, const CurveOptions& options,
                          const StopPoll& poll) {
    const DrawerRow* row = Find(item.kind);
    // An empty drawing is returned both for an unknown kind and for a hidden item.
    if (!row || !item.visible) return {};
    return row->draw(item, ft, map, options, poll);
}

// Two passes keep the original order within each group: [point 0, curve 1, list 2, curve 3] gives
// 1, 3, 0, 2.
std::vector<int> PaintOrder(const ItemArray& items) {
    auto onTop = [&](int i) {
        const int16_t k = items.Item(i).kind;
        return k == KindCode(ItemKind::Point) || k == KindCode(ItemKind::NumberList);
    };
    std::vector<int> order;
    for (int i = 0; i < items.Count(); ++i)
        if (!onTop(i)) order.push_back(i);
    for (int i = 0; i < items.Count(); ++i)
        if (onTop(i)) order.push_back(i);
    return order;
}

}  // namespace zv
