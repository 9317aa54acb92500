/*
 * Finds a kind's drawer by a linear search over the rows. Draw and Layout skip hidden items, and
 * PaintOrder sorts the items into two passes.
 */
#include "plot/DrawerRegistry.h"

#include <algorithm>

#include "plot/ItemKind.h"

namespace zv {

DrawerRegistry::DrawerRegistry(std::initializer_list<DrawerRow> rows) : rows_(rows) {}

// When two rows share a kind, the first one found wins.
const DrawerRow* DrawerRegistry::Find(int16_t kind) const {
    const auto it = std::find_if(rows_.begin(), rows_.end(), [kind](const DrawerRow& r) { return r.kind == kind; });
    return it == rows_.end() ? nullptr : &*it;
}

bool DrawerRegistry::Has(int16_t kind) const { return Find(kind) != nullptr; }

CurveDrawing DrawerRegistry::Draw(const PlotItem& item, const ItemDrawEnv& env) const {
    const DrawerRow* row = item.visible ? Find(item.kind) : nullptr;
    return row ? row->draw(item, env) : CurveDrawing{};
}

void DrawerRegistry::Layout(PlotItem& item, const ItemDrawEnv& env) const {
    const DrawerRow* row = item.visible ? Find(item.kind) : nullptr;
    if (row && row->layout) row->layout(item, env);
}

bool DrawsOnTop(const PlotItem& item) {
    return item.kind == KindCode(ItemKind::Point) || item.kind == KindCode(ItemKind::NumberList);
}

// Both passes keep item order. For example, [point, curve, number list, curve] paints 1, 3, 0, 2.
std::vector<int> PaintOrder(const ItemArray& items) {
    std::vector<int> order;
    for (int i = 0; i < items.Count(); ++i)
        if (!DrawsOnTop(items.Item(i))) order.push_back(i);
    for (int i = 0; i < items.Count(); ++i)
        if (DrawsOnTop(items.Item(i))) order.push_back(i);
    return order;
}

}  // namespace zv
