#include "plot2d/windows/TPlotAWin.h"

#include "plot/ItemKind.h"
#include "plot2d/PlaneDrawers.h"

namespace zv {

const DrawerRegistry& TPlotAWin::Drawers() const { return PlaneDrawers(); }

void TPlotAWin::ViewChanged() {
    TPlot111Win::ViewChanged();
    // An explicit item without a locked interval always spans the view.
    const ViewRect& view = Map().View();
    for (int i = 0; i < Items().Count(); ++i) {
        PlotItem& item = Items().Item(i);
        if ((item.kind == zv::KindCode(ItemKind::Explicit) || item.kind == zv::KindCode(ItemKind::IndefiniteIntegral)) &&
            item.lockedInterval == 0) {
            item.lower = view.xMin;
            item.upper = view.xMax;
        }
    }
}

}  // namespace zv
