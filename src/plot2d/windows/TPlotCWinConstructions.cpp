// The constructions on one item: families (a parameter running through its
// values, each value one member) and the cobweb of an explicit item.
#include <chrono>
#include <thread>

#include "plot/CompileItem.h"
#include "plot2d/windows/TFamDlg.h"
#include "plot2d/windows/TPlotCWin.h"
#include "plot2d/windows/TWebDlg.h"

namespace zv {
namespace {

// How long a pause sleeps between two looks at the keyboard: short enough
// that the stop key and repaints feel immediate.
constexpr auto kPauseSlice = std::chrono::milliseconds(10);

}  // namespace

void TPlotCWin::DefineFamily(int index) {
    if (index < 0 || index >= Items().Count()) return;
    if (Editing()) {
        ReportError(err::kSeEstaEditando);
        return;
    }
    dialogOpen_ = true;
    TFamDlg dlg(*this, Items().Item(index));
    const int answer = dlg.Execute();
    dialogOpen_ = false;
    if (answer != TFamDlg::kDefine && answer != TFamDlg::kUndefine) return;
    MarkChanged();
    if (answer == TFamDlg::kDefine) {
        WatchFamily(index);
        return;
    }
    InvalidateBase();
}

void TPlotCWin::DefineWeb(int index) {
    if (index < 0 || index >= Items().Count()) return;
    if (Editing()) {
        ReportError(err::kSeEstaEditando);
        return;
    }
    dialogOpen_ = true;
    TWebDlg dlg(*this, Items().Item(index));
    const int answer = dlg.Execute();
    dialogOpen_ = false;
    if (answer != TWebDlg::kDefine && answer != TWebDlg::kUndefine) return;
    // The description carries the web.
    PlotItem& item = Items().Item(index);
    item.texts[4] = DescribeItem(item);
    RefreshItemLabel(index);
    MarkChanged();
    InvalidateBase();
}

void TPlotCWin::WatchFamily(int index) {
    PlotItem& item = Items().Item(index);
    InvalidateBase();
    if (!item.isFamily || item.familySteps >= 0 || !item.visible || !Drawers().Has(item.kind)) return;
    // Everything else first, then the members one by one on top.
    item.visible = 0;
    Invalidate();
    UpdateWindow();
    item.visible = 1;
    const CurveDrawing all = DrawItem(index);
    if (all.stoppedBy != 0) return;
    const int32_t members = std::abs(static_cast<int32_t>(item.familySteps)) + 1;
    for (int32_t m = 0; m < members; ++m) {
        CurveDrawing member;
        member.pen = all.pen;
        for (const CurveRun& run : all.runs)
            if (run.member == m) member.runs.push_back(run);
        if (m + 1 == members) {
            member.dots = all.dots;
            member.dotRadius = all.dotRadius;
            member.markers = all.markers;
            member.webPen = all.webPen;
            member.web = all.web;
            member.webArrowPx = all.webArrowPx;
        }
        DrawIntoBase([&](platform::DC& dc) { PaintCurveDrawing(dc, member, PaintColours()); });
        Invalidate();
        UpdateWindow();
        if (m + 1 < members && !PauseForStopKey(item.familyDelay)) return;
    }
}

bool TPlotCWin::PauseForStopKey(int32_t milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        if (PollKey() == kStopKey) return false;
        if (std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(kPauseSlice);
    } while (std::chrono::steady_clock::now() < end);
    return true;
}

}  // namespace zv
