/*
 * Implements the 2D plot window on top of the formula layer. It sets up a new plane's axes, grid
 * and colour roles, and keeps an item array whose items are compiled with the window's translator.
 * Equation commands open an equation dialog on a freshly appended item, which is kept only on OK
 * with a successful compile. The base picture is painted by PaintItems, and a new item is drawn
 * straight into the base when possible. Drawing can be stopped by the stop key, polled every 64th
 * sample except while a copy is recorded, and the stopping key is kept.
 */
#include "layers/windows/TPlot2Win.h"

#include <array>

#include "layers/windows/TEditExmpDlg.h"
#include "plot2d/CompileItem.h"
#include "plot2d/EquationForm.h"
#include "plot2d/ItemDrawer.h"
#include "plot2d/ItemKind.h"

namespace zv {
namespace {

// Resource number of the document file filter, used with the extension zv2.
constexpr int kDocumentFilter = 267;  // "Archivos Plot2D (*.ZV2)|*.zv2"

// Colour-table indices of the 15 colour roles of a plot window: white
// background, black axes, the grid in a light colour of its own.
constexpr std::array<int16_t, kColourRoleCount> kRoleColours = {1, 4, 6, 0, 4, 6, 4, 4, 0, 0, 21, 4, 0, 0, 0};

}  // namespace

TPlot2Win::TPlot2Win(const LaunchValues& launch, platform::Window* parent)
    : TFuncWin(launch, WindowKind::Plot2, parent) {
    UseDocumentFilter(kDocumentFilter, "zv2");
    SetHelpTopics({"ZV2FILEH", "ZV2EQUAH", "ZV2VIEWH", "ZV2BTNSH", "ZV2ONEH", "ZV2TWOH", "ZV2ANIMH", "ZV2MISCH"});
    // A new plane shows its axes and the whole rectangular grid.
    AxesSettings& axes = AxesRef();
    axes.axesShown = true;
    // The rectangular flag is added to the grid flags already set, not put in their place.
    axes.gridFlags = static_cast<int16_t>(axes.gridFlags | gridflag::kRectangular);
    ColourRoles& roles = RolesRef();
    for (std::size_t r = 0; r < kRoleColours.size(); ++r) roles.index[r] = kRoleColours[r];
}

void TPlot2Win::SetupWindow() {
    TFuncWin::SetupWindow();
    SetMenu("PLOT2MENU");
}

void TPlot2Win::DrawBase(platform::DC& dc) {
    TFuncWin::DrawBase(dc);
    CurveOptions options;
    options.deviceWidthPx = ClientSize().width;
    options.pollKeys = keyPolling_;
    // lastStop_ keeps 0 or the key that stopped painting, for LastStopKey.
    lastStop_ = PaintItems(dc, Map(), items_, Translator(), PaintColours(), options, KeyPoll());
}

StopPoll TPlot2Win::KeyPoll() {
    // Looking at the window's pending messages costs far more than a sample
    // (it was three quarters of a redraw), so a drawing looks at the first
    // sample and then every 64th. Any other pending key is taken and ignored,
    // so that it cannot stop a later drawing either.
    return [this, calls = 0u]() mutable -> int16_t {
        // The call counter belongs to each returned poll; calls 0, 64, 128 and so on look at the
        // keys, and the calls between return 0.
        if ((calls++ & 63u) != 0) return 0;
        return PollKey() == kStopKey ? kStopKey : 0;
    };
}

void TPlot2Win::DrawNewItem(int index) {
    const bool drawn = DrawIntoBase([this, index](platform::DC& dc) {
        CurveOptions options;
        options.deviceWidthPx = ClientSize().width;
        options.pollKeys = keyPolling_;
        const CurveDrawing drawing = DrawPlotItem(items_.Item(index), Translator(), Map(), options, KeyPoll());
        lastStop_ = drawing.stoppedBy;
        PaintCurveDrawing(dc, drawing, PaintColours());
    });
    // If the base picture could not be drawn into, the whole base is repainted on the next paint
    // instead.
    if (!drawn) InvalidateBase();
    Invalidate();
}

platform::Picture TPlot2Win::RecordPicture() {
    const platform::Size s = ClientSize();
    platform::Picture picture(s.width, s.height);
    const bool polling = keyPolling_;
    // Polling is switched off only for the recording and then restored to what it was.
    keyPolling_ = false;
    {
        // The DC is scoped so that it is released before the picture is returned.
        platform::DC dc(picture);
        DrawBase(dc);
        DrawOverlays(dc);
    }
    keyPolling_ = polling;
    return picture;
}

ItemPaintColours TPlot2Win::PaintColours() const {
    ItemPaintColours c;
    c.table = &Colours();
    c.roles = &Roles();
    c.context = DrawContext();
    return c;
}

ErrorCode TPlot2Win::AddFormulaItem(int16_t kind, std::span<const std::string_view> texts, int& index) {
    const ViewRect& view = Map().View();
    // The item is appended first, with defaults spanning the view's x range; any failure after
    // this must discard it.
    ErrorCode e = items_.AddDefaultItem(kind, view.xMin, view.xMax, index);
    if (e != err::kOk) return e;
    PlotItem& item = items_.Item(index);
    // At most five text slots are filled, each cut to kItemTextCapacity - 1 characters; empty
    // texts keep the defaults.
    for (std::size_t s = 0; s < texts.size() && s < 5; ++s)
        if (!texts[s].empty()) item.texts[s] = std::string(texts[s].substr(0, kItemTextCapacity - 1));
    e = CompileItem(item, Translator());
    if (e != err::kOk) {
        // A text that fails to compile removes the new item again; only a successful compile
        // confirms it.
        items_.DiscardLast();
        return e;
    }
    items_.ConfirmCreated();
    DrawNewItem(index);
    return err::kOk;
}

ErrorCode TPlot2Win::ItemChanged(int index) {
    const ErrorCode e = CompileItem(items_.Item(index), Translator());
    // The base is redrawn even when compiling fails, and the error goes back to the caller.
    InvalidateBase();
    return e;
}

bool TPlot2Win::HandlesCommand(int id) const {
    switch (id) {
    case kCmdExplicit:
    case kCmdPolar:
    case kCmdParametric:
    case kCmdSegment:
    case kCmdLine:
    // These six commands are claimed here; any other is asked of the formula layer.
    case kCmdPolarSegment: return true;
    default: return TFuncWin::HandlesCommand(id);
    }
}

void TPlot2Win::OnCommand(int id) {
    switch (id) {
    case kCmdExplicit: NewItemDialog(zv::KindCode(ItemKind::Explicit)); return;
    case kCmdPolar: NewItemDialog(zv::KindCode(ItemKind::Polar)); return;
    case kCmdParametric: NewItemDialog(zv::KindCode(ItemKind::Parametric)); return;
    case kCmdSegment: NewItemDialog(zv::KindCode(ItemKind::Segment)); return;
    case kCmdLine: NewItemDialog(zv::KindCode(ItemKind::Line)); return;
    // The polar segment is a segment item that NewItemDialog marks with flag58.
    case kCmdPolarSegment: NewItemDialog(zv::KindCode(ItemKind::Segment), true); return;
    default: break;
    }
    TFuncWin::OnCommand(id);
}

void TPlot2Win::NewItemDialog(int16_t kind, bool polarForm) {
    // When equation commands are disabled, the user is told there is no room, and nothing is
    // appended.
    if (!items_.EquationCommandsEnabled()) {
        ReportError(err::kNoHayEspacio);
        return;
    }
    const ViewRect& view = Map().View();
    int index = -1;
    // A failed append ends the command with no message.
    if (items_.AddDefaultItem(kind, view.xMin, view.xMax, index) != err::kOk) return;
    if (polarForm) items_.Item(index).flag58 = 1;
    const EquationLayout* layout = FindEquationLayout(items_.Item(index));
    // A kind with no equation layout cannot be edited, so its new item is dropped.
    if (!layout) {
        items_.DiscardLast();
        return;
    }
    EquationContext context;
    context.format = Format();
    context.viewXMin = view.xMin;
    context.viewXMax = view.xMax;
    // Tells the dialog whether the array still has room for two items.
    context.roomForTwoItems = items_.HasRoom(2);
    TEditExmpDlg dlg(*this, items_.Item(index), *layout, context);
    // Cancel and a failed compile both discard the item, leaving the array as it was before the
    // command.
    if (dlg.Execute() != TEditExmpDlg::kOk || CompileItem(items_.Item(index), Translator()) != err::kOk) {
        items_.DiscardLast();
        return;
    }
    items_.ConfirmCreated();
    MarkChanged();
    DrawNewItem(index);
}

void TPlot2Win::ViewChanged() {
    TFuncWin::ViewChanged();
    // An explicit item without a locked interval always spans the view.
    const ViewRect& view = Map().View();
    for (int i = 0; i < items_.Count(); ++i) {
        PlotItem& item = items_.Item(i);
        // For example, after zooming to x in [-2, 2], such an item's lower and upper bounds become
        // -2 and 2.
        if ((item.kind == zv::KindCode(ItemKind::Explicit) || item.kind == zv::KindCode(ItemKind::IndefiniteIntegral)) && item.lockedInterval == 0) {
            item.lower = view.xMin;
            item.upper = view.xMax;
        }
    }
}

}  // namespace zv
