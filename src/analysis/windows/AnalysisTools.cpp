#include "analysis/windows/AnalysisTools.h"

#include <algorithm>

#include "analysis/windows/SearchDialogs.h"
#include "platform/DC.h"
#include "plot/windows/TPlot1Win.h"

namespace zv {
namespace {

// Makes the dialog on first use; afterwards shows it again and runs its search.
template <class Dlg, class Make>
void Open(std::unique_ptr<Dlg>& dlg, Make make, bool search) {
    if (!dlg) {
        dlg = make();
        dlg->Create();
        dlg->Show();
        return;
    }
    dlg->ItemsChanged();
    dlg->ShowDialog();
    if (search) dlg->Next();
}

bool AnyOf(const ItemArray& items, std::initializer_list<int16_t> kinds, int atLeast = 1) {
    int n = 0;
    for (int i = 0; i < items.Count(); ++i) {
        const PlotItem& p = items.Item(i);
        if (p.visible && p.source < 0 && std::find(kinds.begin(), kinds.end(), p.kind) != kinds.end()) ++n;
    }
    return n >= atLeast;
}

void DrawMark(platform::DC& dc, const WorldMap& map, const std::optional<WorldPoint>& mark) {
    if (!mark || !map.Contains(*mark)) return;
    const PixelPoint p = map.ToPixel(*mark);
    constexpr int r = 5;
    dc.SetPen(platform::PenStyle::Solid, 1, 0);
    dc.SetBrush(platform::BrushStyle::Hollow);
    dc.Ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
}

}  // namespace

AnalysisTools::AnalysisTools(TPlot1Win& window, StopPoll poll) : window_(window), poll_(std::move(poll)) {}

AnalysisTools::~AnalysisTools() { Close(); }

void AnalysisTools::Close() {
    for (TDlg* d : std::initializer_list<TDlg*>{zeros_.get(), extremes_.get(), intersections_.get(), riem_.get(),
                                                riemDifference_.get()})
        if (d && d->IsCreated()) d->Destroy();
}

void AnalysisTools::Command(int id) {
    TPlot1Win& w = window_;
    switch (id) {
        case kCmdZeros: Open(zeros_, [&] { return std::make_unique<TZeroDlg>(w); }, true); break;
        case kCmdExtremes: Open(extremes_, [&] { return std::make_unique<TExtrDlg>(w); }, true); break;
        case kCmdIntersections: Open(intersections_, [&] { return std::make_unique<TInterCCDlg>(w); }, true); break;
        case kCmdIntegrate:
        case kCmdIntegrateDifference: {
            auto& dlg = id == kCmdIntegrate ? riem_ : riemDifference_;
            const bool difference = id == kCmdIntegrateDifference;
            if (!dlg) {
                dlg = std::make_unique<TRiemDlg>(w, difference, memory_, poll_);
                dlg->Create();
                dlg->Show();
            } else {
                dlg->ItemsChanged();
                dlg->ShowDialog();
            }
            break;
        }
        default: break;
    }
}

bool AnalysisTools::Enabled(const ItemArray& items, int id) {
    switch (id) {
        case kCmdZeros: return AnyOf(items, {201, 205, 208});
        case kCmdExtremes: return AnyOf(items, {201, 202, 203});
        case kCmdIntersections: return AnyOf(items, {201, 202, 203, 204, 205, 208}, 2);
        case kCmdIntegrate: return AnyOf(items, {201});
        case kCmdIntegrateDifference: return AnyOf(items, {201}, 2);
        default: return false;
    }
}

void AnalysisTools::ItemsChanged() {
    for (TComboDlg* d : std::initializer_list<TComboDlg*>{zeros_.get(), extremes_.get(), intersections_.get(),
                                                          riem_.get(), riemDifference_.get()})
        if (d && d->IsCreated()) d->ItemsChanged();
}

void AnalysisTools::DrawOverlays(platform::DC& dc, const WorldMap& map) {
    for (TComboDlg* d : std::initializer_list<TComboDlg*>{zeros_.get(), extremes_.get(), intersections_.get()})
        if (d && d->IsCreated() && !d->IsHidden()) DrawMark(dc, map, d->Mark());
    for (TRiemDlg* d : {riem_.get(), riemDifference_.get()}) {
        if (!d || !d->IsCreated() || d->IsHidden()) continue;
        dc.SetPen(platform::PenStyle::Solid, 1, 0);
        for (const TRiemDlg::CoverShape& s : d->Cover()) {
            std::vector<platform::Point> pts;
            pts.reserve(s.points.size());
            for (const WorldPoint& p : s.points) {
                const PixelPoint px = map.ToPixel(p);
                pts.push_back({px.x, px.y});
            }
            dc.Polyline(pts);
        }
    }
}

}  // namespace zv
