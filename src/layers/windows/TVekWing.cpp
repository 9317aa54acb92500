/*
 * Adds a world view with zoom, pan and fitting, axes and grid drawing, and cached pictures to the
 * window layer. View changes that can fail go through AfterViewChange. On success it marks the
 * document changed, syncs the view to the client size and invalidates the cached base picture.
 * Painting lays out the ticks, draws the base (background, content under the axes, then axes and
 * grid) and draws the overlays. Axes settings, pen widths and view parameters travel in the
 * defaults-file slots, and the view and axes commands sit in a table chained to TVekWin's.
 */
#include "layers/windows/TVekWing.h"

#include <cmath>

#include "dialogs/InputDialogs.h"
#include "dialogs/MessageDialogs.h"
#include "layers/AxesPlan.h"
#include "layers/AxesSlots.h"
#include "layers/GridDialog.h"
#include "layers/SmoothDrawing.h"
#include "layers/TickLayout.h"
#include "layers/ViewFit.h"
#include "layers/windows/AxesPainter.h"
#include "platform/CommandTable.h"
#include "platform/Settings.h"
#include "resources/Resources.h"

namespace zv {
namespace {

constexpr int kInputCaption = 5;         // "input"
constexpr int kZoomPrompt = 17;          // "factor de aumento"
constexpr int kPanPrompt = 18;           // "porcentaje de desplazamiento"
constexpr int kMinusCaption = 3;         // "guiones largos"
constexpr int kMinusPrompt = 4;
constexpr int kPiCaption = 320;          // "simbolo pi"
constexpr int kPiPrompt = 321;
constexpr int kNoticeString = 14;        // "cambiado el intervalo de marcas"
constexpr int kLineLength = 40;
constexpr int kAxisNameLength = 21;      // 20 characters and the zero of the stored field

}  // namespace

TVekWing::TVekWing(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TVekWin(launch, kind, parent) {
    // Smoothing comes from the settings directory, not from the document.
    pictures_.SetAntialias(ReadSmoothDrawing(platform::SettingsDirectory()));
}

TVekWing::~TVekWing() = default;

// ---- view operations ----

void TVekWing::SyncClientSize() {
    const platform::Size s = ClientSize();
    const ImageRect& now = view_.Map().Image();
    // An unchanged size returns early, so the cached base is kept.
    if (s.width == now.width && s.height == now.height) return;
    // A client area below 2 x 2 keeps the last map.
    if (view_.Resize(s.width, s.height)) pictures_.InvalidateBase();
}

void TVekWing::UpdateView() {
    // The view is resized before ViewChanged, so the map it sees matches the client area.
    SyncClientSize();
    ViewChanged();
}

void TVekWing::InvalidateBase() {
    pictures_.InvalidateBase();
    Invalidate();
}

void TVekWing::InvalidateOverlays() {
    pictures_.InvalidateOverlays();
    Invalidate();
}

void TVekWing::AfterViewChange(ErrorCode code) {
    // A failed view operation changes nothing: no mark and no redraw.
    if (code != err::kOk) return;
    MarkChanged();
    UpdateView();
    InvalidateBase();
}

void TVekWing::RestoreView(const ViewRect& stored, Real zoomFactor) {
    // The current pan fraction is kept; restoring does not mark the document changed.
    view_.Restore(stored, zoomFactor, view_.PanFraction());
    UpdateView();
    InvalidateBase();
}

void TVekWing::PreviousView() {
    // Without a previous view, nothing is redrawn.
    if (!view_.PreviousView()) return;
    UpdateView();
    InvalidateBase();
}

void TVekWing::Zoom(bool out) { AfterViewChange(view_.Zoom(out)); }

void TVekWing::SetCentreView(Real x, Real y, Real halfWidth) {
    AfterViewChange(view_.SetCentreView(x, y, halfWidth));
}

void TVekWing::SetCornerView(Real x, Real y, Real halfWidth, Real halfHeight, bool corners) {
    AfterViewChange(view_.SetCornerView(x, y, halfWidth, halfHeight, corners));
}

void TVekWing::ResetView() {
    view_.Reset();
    // Reset reports no error here, so it always marks the document changed.
    AfterViewChange(err::kOk);
}

WorldPoint TVekWing::PixelToWorld(int px, int py) const { return Map().ToWorld(px, py); }

void TVekWing::ToggleAxes() {
    axes_.axesShown = !axes_.axesShown;
    AxesChanged();
}

void TVekWing::Pan(Real fractionOfWidth, Real fractionOfHeight) {
    AfterViewChange(view_.Pan(fractionOfWidth, fractionOfHeight));
}

ViewModel::DialogResult TVekWing::ApplyViewDialog(bool corners, Real a, Real b, Real c, Real d) {
    const ViewModel::DialogResult r =
        corners ? view_.ApplyCornersDialog(a, b, c, d) : view_.ApplyCentreDialog(a, b, c);
    // A dialog that changed nothing neither marks nor redraws; the result goes back to the caller
    // either way.
    if (r.changed) AfterViewChange(r.code);
    return r;
}

void TVekWing::FitWindow() {
    WorldBox box;
    CollectItemBox(box);
    // The box is gathered from the items, and a fitting error leaves the view as it is.
    AfterViewChange(FitViewToBox(view_, box));
}

// ---- drawing ----

void TVekWing::SetSmooth(bool on) {
    // If the setting is unchanged, nothing is invalidated.
    if (on == pictures_.Antialias()) return;
    pictures_.SetAntialias(on);
    InvalidateBase();
}

void TVekWing::AxesChanged() {
    MarkChanged();
    InvalidateBase();
}

void TVekWing::DrawBase(platform::DC& dc) {
    PaintBackground(dc);
    DrawUnderAxes(dc);
    DrawAxesAndGrid(dc);
}

void TVekWing::PaintBackground(platform::DC& dc) {
    dc.FillRect({0, 0, dc.Width(), dc.Height()}, RoleColour(kBackgroundRole, false));
}

AxesSettings TVekWing::AxesAsDrawn() const {
    // The pen fields of the settings are overwritten with the lower layer's widths, narrowed to 16
    // bits.
    AxesSettings axes = axes_;
    const LinePenWidths& widths = PenWidths();
    axes.axisPenScreen = static_cast<int16_t>(widths.axisScreen);
    axes.axisPenPrinter = static_cast<int16_t>(widths.axisPrinter);
    axes.gridPenScreen = static_cast<int16_t>(widths.gridScreen);
    axes.gridPenPrinter = static_cast<int16_t>(widths.gridPrinter);
    return axes;
}

void TVekWing::DrawAxesAndGrid(platform::DC& dc) {
    // Planned on a copy: drawing never changes the settings; the screen's
    // layout step has already fitted the ticks to the view.
    AxesSettings axes = AxesAsDrawn();
    const AxesPlan plan = PlanAxes(axes, Map());
    // When the plan has nothing to draw, no pens, colours or fonts are prepared.
    if (!plan.anything) return;
    const PenContext& ctx = DrawContext();
    AxesPaintStyle style;
    // The pens depend on whether the context is printing, whether the printer has colour, and the
    // resolution factor.
    style.pens = ChooseAxesPens(axes, ctx.colour.printing, ctx.colour.colourPrinter, ctx.resolutionFactor);
    style.axisColour = LineColourOf(RoleIndex(kAxisRole));
    // The grid colour index also takes the background role's index.
    style.gridColour = LineColourOf(GridColourIndex(static_cast<int16_t>(RoleIndex(kGridRole)),
                                                    static_cast<int16_t>(RoleIndex(kBackgroundRole))));
    style.backgroundColour = RoleColour(kBackgroundRole, false);
    style.noticeColour = Colour(axes_.noticeColour, false);
    style.labelFont = PlatformFont(kLabelFontRole);
    style.labelColour = Font(kLabelFontRole).colour;
    style.nameFont = PlatformFont(kNameFontRole);
    style.nameColour = Font(kNameFontRole).colour;
    style.opaqueLabels = axes_.opaqueLabels;
    style.tickSize = axes_.tickSize;
    style.arrowSize = axes_.arrowSize;
    style.noticeText = res::String(kNoticeString);
    PaintAxes(dc, plan, Map(), style);
}

void TVekWing::DrawScreenPicture(platform::DC& dc) {
    // Draws a direct picture in the same steps as OnPaint's two painters, without the picture
    // cache.
    dc.SetAntialias(Smooth());
    LayoutBase();
    DrawBase(dc);
    NoticeShownOnScreen();
    LayoutOverlays(dc);
    DrawOverlays(dc);
}

void TVekWing::LayoutBase() {
    // The tick intervals and decimals the screen shows are what the window keeps.
    LayOutTicks(axes_, Map().View());
}

void TVekWing::NoticeShownOnScreen() {
    // The notice is shown once, on the first screen picture that has it.
    AxesSettings axes = AxesAsDrawn();
    // The notice moves to Drawn only if the plan actually shows it, so a view without it keeps it
    // pending.
    if (axes_.notice == NoticeState::ToDraw && PlanAxes(axes, Map()).notice) axes_.notice = NoticeState::Drawn;
}

void TVekWing::OnPaint(platform::DC& dc) {
    SyncClientSize();
    const platform::Size s = ClientSize();
    // Nothing is painted when a side is below the map's minimum.
    if (s.width < WorldMap::kMinImageSide || s.height < WorldMap::kMinImageSide) return;
    // Base and overlay drawing are passed to the picture cache separately, matching its separate
    // InvalidateBase and InvalidateOverlays.
    pictures_.Paint(
        dc, s.width, s.height,
        [this](platform::DC& d) {
            LayoutBase();
            DrawBase(d);
            NoticeShownOnScreen();
        },
        [this](platform::DC& d) {
            LayoutOverlays(d);
            DrawOverlays(d);
        });
}

void TVekWing::OnMoveOrResize() {
    TVekWin::OnMoveOrResize();
    // The size is compared before and after syncing, because SyncClientSize can keep the last map
    // for a very small client area.
    const ImageRect before = view_.Map().Image();
    SyncClientSize();
    const ImageRect& after = view_.Map().Image();
    if (before.width != after.width || before.height != after.height) {
        ViewChanged();
        InvalidateBase();
    }
}

void TVekWing::PenWidthsChanged() {
    // The lower layer refreshes first, then the cached base is dropped, because axis and grid pens
    // are drawn there.
    TVekWin::PenWidthsChanged();
    InvalidateBase();
}

void TVekWing::FontChanged(int role) {
    // Fonts are part of the base picture, so it is rebuilt.
    TVekWin::FontChanged(role);
    InvalidateBase();
}

void TVekWing::ColourRoleChanged(int role, int notification) {
    // Colours are part of the base picture, so it is rebuilt.
    TVekWin::ColourRoleChanged(role, notification);
    InvalidateBase();
}

void TVekWing::ColourEntryChanged(int index) {
    TVekWin::ColourEntryChanged(index);
    InvalidateBase();
}

// ---- defaults file ----

void TVekWing::PackSlots(SlotArrays& slots) const {
    TVekWin::PackSlots(slots);
    // The pen widths live in the layer below; the axes and grid are what
    // they are for, so they are remembered with them.
    const LinePenWidths& w = PenWidths();
    const ViewRect& v = view_.View();
    // Axes settings, pen widths, and the view's corners mode, zoom factor and pan fraction are
    // packed together into the axes slots.
    PackAxesSlots(axes_, {w.axisScreen, w.axisPrinter, w.gridScreen, w.gridPrinter},
                  {v.cornersMode, view_.ZoomFactor(), view_.PanFraction()}, slots);
}

void TVekWing::UnpackSlots(const SlotArrays& slots) {
    TVekWin::UnpackSlots(slots);
    AxesPenSlots pens;
    ViewSlots stored;
    UnpackAxesSlots(slots, axes_, pens, stored);
    // Pen widths read from the slots replace the lower layer's.
    PenWidthsRef() = {pens.axisScreen, pens.axisPrinter, pens.gridScreen, pens.gridPrinter};
    ViewRect v = view_.View();
    v.cornersMode = stored.cornersMode;
    // Only the corners mode is taken from the slots for the rectangle itself; the zoom factor and
    // pan fraction come from the file.
    view_.Restore(v, stored.zoomFactor, stored.panFraction);
}

// ---- commands ----

void TVekWing::SetupWindow() {
    TVekWin::SetupWindow();
    // The client size is synced after the defaults are read, so the restored view meets the real
    // client area.
    SyncClientSize();
}

const platform::CommandTable& TVekWing::ClassCommands() {
    using W = TVekWing;
    using platform::Call;
    static const platform::LayerCommands<W> table("TVekWing", &TVekWin::ClassCommands(), {
        {kCmdZoomIn, [](W& w, int) { w.Zoom(false); }},
        {kCmdZoomOut, [](W& w, int) { w.Zoom(true); }},
        {kCmdPanLeft, [](W& w, int) { w.Pan(-w.view_.PanFraction(), 0); }},
        {kCmdPanRight, [](W& w, int) { w.Pan(w.view_.PanFraction(), 0); }},
        {kCmdPanDown, [](W& w, int) { w.Pan(0, -w.view_.PanFraction()); }},
        {kCmdPanUp, [](W& w, int) { w.Pan(0, w.view_.PanFraction()); }},
        {kCmdSquare, [](W& w, int) { w.AfterViewChange(w.view_.Square()); },
         [](const W& w, int) { return w.view_.CanSquare(); }},
        {kCmdPreviousView, Call<&W::PreviousView>, [](const W& w, int) { return w.view_.CanGoBack(); }},
        {kCmdReset, Call<&W::ResetView>},
        {kCmdFillWindow, Call<&W::FitWindow>},
        {kCmdZoomFactor, Call<&W::ZoomFactorCommand>},
        {kCmdPanPercent, Call<&W::PanPercentCommand>},
        {kCmdAxes, Call<&W::ToggleAxes>, nullptr, [](const W& w, int) { return w.axes_.axesShown; }},
        {kCmdAxisNames, Call<&W::AxisNamesCommand>},
        {kCmdLongMinus, Call<&W::LongMinusCommand>, nullptr, [](const W& w, int) { return w.axes_.longMinus; }},
        {kCmdPiSymbol, Call<&W::PiSymbolCommand>},
        {kCmdSolidArrows,
         [](W& w, int) {
             w.axes_.solidArrows = !w.axes_.solidArrows;
             w.AxesChanged();
         },
         nullptr, [](const W& w, int) { return w.axes_.solidArrows; }},
        {kCmdOpaque,
         [](W& w, int) {
             w.axes_.opaqueLabels = !w.axes_.opaqueLabels;
             w.AxesChanged();
         },
         nullptr, [](const W& w, int) { return w.axes_.opaqueLabels; }},
        // The user's choice, not the document's: the next window starts with it.
        {kCmdSmooth,
         [](W& w, int) {
             w.SetSmooth(!w.Smooth());
             WriteSmoothDrawing(platform::SettingsDirectory(), w.Smooth());
         },
         nullptr, [](const W& w, int) { return w.Smooth(); }},
    });
    return table;
}

bool TVekWing::AskLine(int captionString, int promptString, std::string& text) {
    TInpDlg dialog(this, res::String(captionString), res::String(promptString), &text, kLineLength);
    // Only result 1 counts as accepted.
    return dialog.Execute() == 1;
}

ErrorCode TVekWing::ReadInteger(const std::string& text, int32_t& value) {
    Real v = 0;
    if (const ErrorCode code = ReadNumber(text, v); code != err::kOk) return code;
    // The text is read as a real and then rounded; infinities and NaN are out of limits.
    if (!std::isfinite(v)) return err::kFueraDeLimites;
    value = RoundToInt(v);
    return err::kOk;
}

void TVekWing::ZoomFactorCommand() {
    std::string text = FormatNumber(view_.ZoomFactor());
    if (AskLine(kInputCaption, kZoomPrompt, text)) {
        Real v = 0;
        ErrorCode code = ReadNumber(text, v);
        // The zoom factor is set only after a successful read, and either error is shown.
        if (code == err::kOk) code = view_.SetZoomFactor(v);
        if (code != err::kOk) ShowError(this, code);
    }
    // The factor dialog counts as a change of the document, refused or not.
    MarkChanged();
}

void TVekWing::PanPercentCommand() {
    std::string text = view_.PanPercentText();
    if (!AskLine(kInputCaption, kPanPrompt, text)) return;
    Real v = 0;
    ErrorCode code = ReadNumber(text, v);
    // The pan percent is set only after a successful read; any error leaves the document unmarked.
    if (code == err::kOk) code = view_.SetPanPercent(v);
    if (code != err::kOk) {
        ShowError(this, code);
        return;
    }
    MarkChanged();
}

void TVekWing::AxisNamesCommand() {
    std::array<std::string, 3> names = axes_.axisNames;
    TGenDlg dialog(this, "AXVBLS", kAxisNameLength, {&names[0], &names[1], &names[2]});
    // Cancel or unchanged names: no mark and no redraw.
    if (dialog.Execute() != 1 || names == axes_.axisNames) return;
    axes_.axisNames = names;
    AxesChanged();
}

void TVekWing::LongMinusCommand() {
    std::string text = std::to_string(axes_.minusChar);
    const bool ok = AskLine(kMinusCaption, kMinusPrompt, text);
    // On cancel, SetLongMinus still runs with the current code and ok false; only an unreadable
    // number skips it.
    int32_t code = axes_.minusChar;
    if (ok) {
        if (const ErrorCode e = ReadInteger(text, code); e != err::kOk) {
            ShowError(this, e);
            return;
        }
    }
    if (const ErrorCode e = SetLongMinus(axes_, code, ok); e != err::kOk) {
        ShowError(this, e);
        return;
    }
    AxesChanged();
}

void TVekWing::PiSymbolCommand() {
    std::string text = std::to_string(axes_.piChar);
    if (!AskLine(kPiCaption, kPiPrompt, text)) return;
    int32_t code = 0;
    ErrorCode e = ReadInteger(text, code);
    // Cancel leaves the pi character untouched, and SetPiChar checks the code it is given.
    if (e == err::kOk) e = SetPiChar(axes_, code);
    if (e != err::kOk) {
        ShowError(this, e);
        return;
    }
    AxesChanged();
}

}  // namespace zv
