#include "plot2d/windows/TPlotWin.h"

#include "plot2d/CompileItem.h"
#include "plot2d/ItemDrawer.h"
#include "plot2d/ItemKind.h"

namespace zv {

TPlotWin::TPlotWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TFuncWin(launch, kind, parent) {}

CurveOptions TPlotWin::DrawOptions() const {
    CurveOptions options;
    options.deviceWidthPx = ClientSize().width;
    options.pollKeys = keyPolling_;
    return options;
}

void TPlotWin::DrawBase(platform::DC& dc) {
    TFuncWin::DrawBase(dc);
    lastStop_ = PaintItems(dc, Map(), items_, Translator(), PaintColours(), DrawOptions(), KeyPoll());
}

StopPoll TPlotWin::KeyPoll() {
    // Looking at the window's pending messages costs far more than a sample
    // (it was three quarters of a redraw), so a drawing looks at the first
    // sample and then every 64th. Any other pending key is taken and ignored,
    // so that it cannot stop a later drawing either.
    return [this, calls = 0u]() mutable -> int16_t {
        if ((calls++ & 63u) != 0) return 0;
        return PollKey() == kStopKey ? kStopKey : 0;
    };
}

void TPlotWin::DrawNewItem(int index) {
    const bool drawn = DrawIntoBase([this, index](platform::DC& dc) {
        const CurveDrawing drawing = DrawPlotItem(items_.Item(index), Translator(), Map(), DrawOptions(), KeyPoll());
        lastStop_ = drawing.stoppedBy;
        PaintCurveDrawing(dc, drawing, PaintColours());
    });
    if (!drawn) InvalidateBase();
    Invalidate();
}

platform::Picture TPlotWin::RecordPicture() {
    const platform::Size s = ClientSize();
    platform::Picture picture(s.width, s.height);
    const bool polling = keyPolling_;
    keyPolling_ = false;
    {
        platform::DC dc(picture);
        DrawBase(dc);
        DrawOverlays(dc);
    }
    keyPolling_ = polling;
    return picture;
}

ItemPaintColours TPlotWin::PaintColours() const {
    ItemPaintColours c;
    c.table = &Colours();
    c.roles = &Roles();
    c.context = DrawContext();
    return c;
}

ErrorCode TPlotWin::ItemChanged(int index) {
    const ErrorCode e = CompileItem(items_.Item(index), Translator());
    InvalidateBase();
    return e;
}

void TPlotWin::ViewChanged() {
    TFuncWin::ViewChanged();
    // An explicit item without a locked interval always spans the view.
    const ViewRect& view = Map().View();
    for (int i = 0; i < items_.Count(); ++i) {
        PlotItem& item = items_.Item(i);
        if ((item.kind == zv::KindCode(ItemKind::Explicit) || item.kind == zv::KindCode(ItemKind::IndefiniteIntegral)) &&
            item.lockedInterval == 0) {
            item.lower = view.xMin;
            item.upper = view.xMax;
        }
    }
}

}  // namespace zv
