#include <gtest/gtest.h>

#include "plot/DrawerRegistry.h"

namespace zv {
namespace {

// Each fake drawer leaves its kind in the drawing's step count, so the test
// sees which row answered.
CurveDrawing DrawKind(const PlotItem& item, const ItemDrawEnv&) {
    CurveDrawing d;
    d.steps = item.kind;
    return d;
}
void LayoutKind(PlotItem& item, const ItemDrawEnv&) { item.taylorDegree = item.kind; }

TEST(DrawerRegistry, AnswersByKindAndOnlyForVisibleItems) {
    const DrawerRegistry drawers{{205, DrawKind, LayoutKind}, {209, DrawKind}};
    FormulaTranslator ft;
    WorldMap map;
    const CurveOptions options;
    const StopPoll poll;
    const ItemDrawEnv env{ft, map, options, poll};
    struct Row {
        const char* name;
        int16_t kind;
        bool visible;
        int32_t drawn;    // the kind that answered, 0 for none
        int16_t laidOut;  // what the layout step left, 0 for nothing
    };
    const Row rows[] = {
        {"with a layout step", 205, true, 205, 205},
        {"without a layout step", 209, true, 209, 0},
        {"hidden", 205, false, 0, 0},
        {"no drawer for the kind", 204, true, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        PlotItem item = MakeDefaultItem(r.kind);
        item.visible = r.visible ? 1 : 0;
        drawers.Layout(item, env);
        EXPECT_EQ(item.taylorDegree, r.laidOut);
        EXPECT_EQ(drawers.Draw(item, env).steps, r.drawn);
        EXPECT_EQ(drawers.Has(r.kind), r.kind != 204);
    }
}

}  // namespace
}  // namespace zv
