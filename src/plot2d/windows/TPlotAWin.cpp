#include "plot2d/windows/TPlotAWin.h"

#include "platform/CommandTable.h"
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

void TPlotAWin::ForgetImplicitTracesIfAsked() {
    if (!retraceImplicit_) return;
    for (int i = 0; i < Items().Count(); ++i)
        if (Items().Item(i).kind == zv::KindCode(ItemKind::Implicit)) ForgetTracing(i);
}

// Everything is drawn again, so a drawing the stop key cut short comes back whole.
void TPlotAWin::Redraw() {
    ForgetImplicitTracesIfAsked();
    InvalidateBase();
}

const platform::CommandTable& TPlotAWin::ClassCommands() {
    using W = TPlotAWin;
    // The view commands keep their own handlers below; with the option on,
    // the implicit curves first forget what they traced for the old view.
    auto retraceThenView = [](W& w, int id) {
        w.ForgetImplicitTracesIfAsked();
        TPlot111Win::ClassCommands().Run(w, id);
    };
    constexpr auto kOverrides = platform::RowKind::Overrides;
    static const platform::LayerCommands<W> table("TPlotAWin", &TPlot111Win::ClassCommands(), {
        {kCmdRedraw, platform::Call<&W::Redraw>},
        {kCmdRetraceImplicit, [](W& w, int) { w.retraceImplicit_ = !w.retraceImplicit_; }, nullptr,
         [](const W& w, int) { return w.retraceImplicit_; }},
        {kCmdZoomIn, retraceThenView, nullptr, nullptr, kOverrides},
        {kCmdZoomOut, retraceThenView, nullptr, nullptr, kOverrides},
        {{kCmdPanLeft, kCmdPanUp}, retraceThenView, nullptr, nullptr, kOverrides},
        {kCmdPreviousView, retraceThenView, nullptr, nullptr, kOverrides},
        {kCmdReset, retraceThenView, nullptr, nullptr, kOverrides},
        {kCmdFillWindow, retraceThenView, nullptr, nullptr, kOverrides},
    });
    return table;
}

}  // namespace zv
