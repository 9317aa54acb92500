// The mouse modes every graph window of these layers shares: the mode and
// its commands, the reduced mouse table, the box zoom, the recentring, the
// coordinate read-out, and the wheel zoom and panning drag of the plane.
#include <cmath>

#include "layers/SlotArrays.h"
#include "plot/windows/TPlot0Win.h"

namespace zv {
namespace {

// Positions in the defaults-file slot arrays. PackSlots and UnpackSlots must use the same indices,
// or saved settings are read into the wrong field.
constexpr int kModeSlot = 0;            // B[0]
constexpr int kRecentreSlot = 2;        // E[2]
constexpr int kDelaySlot = 3;           // B[3]
// The watch delay used when the stored delay is zero or negative.
constexpr int32_t kBuiltInDelay = 400;
constexpr int kCoordinatesFontRole = 8;
constexpr int kCoordinatesColourRole = 14;
// 27 is the Escape key code.
constexpr int kEscapeKey = 27;

using platform::MouseAction;
using platform::MouseButton;
using platform::MouseEvent;
using platform::Point;

// The cursor each mode shows over the picture.
struct ModeCursor {
    int16_t mode;
    platform::CursorShape shape;
};

// A mode without a row here shows the arrow cursor.
constexpr ModeCursor kModeCursors[] = {
    {mouse::kBox, platform::CursorShape::Cross},         {mouse::kTrajectory, platform::CursorShape::Cross},
    {mouse::kText, platform::CursorShape::IBeam},        {mouse::kPaste, platform::CursorShape::PointingHand},
    {mouse::kCoordinates, platform::CursorShape::Cross}, {mouse::kPolynomial, platform::CursorShape::SizeAll},
    {mouse::kEvaluatedText, platform::CursorShape::IBeam},
};

}  // namespace

std::span<const MouseRow<TPlot0Win>> TPlot0Win::ReducedMouseTable() {
    using W = TPlot0Win;
    // Each row gives a mode's left-button and right-button action. A mode with no row, such as
    // kPolynomial, does nothing through this table.
    static constexpr MouseRow<W> kRows[] = {
        {mouse::kBox, &W::BoxZoomAt, &W::RecentreByFactorAt},
        {mouse::kTrajectory, &W::WatchTrajectoryAt, &W::DrawTrajectoryAt},
        {mouse::kText, &W::DragAt, &W::TextAt},
        {mouse::kPaste, &W::DragAt, &W::PictureAt},
        {mouse::kCoordinates, &W::ReadoutAt, &W::RecentreAt},
        {mouse::kEvaluatedText, &W::DragAt, &W::EvaluatedTextAt},
    };
    // The array is static, so the returned span stays valid after the call returns.
    return kRows;
}

void TPlot0Win::SetMouseMode(int16_t mode) {
    // Repeating the current mode or giving one out of range does nothing, so MouseModeChanged
    // fires only on a real change.
    if (mode == mouseMode_ || mode < mouse::kFirst || mode > mouse::kLast) return;
    const int16_t old = mouseMode_;
    mouseMode_ = mode;
    RefreshMenu();
    ShowModeCursor();
    // The mode is stored, the menu checks and cursor follow, and only then are overrides told the
    // old mode.
    MouseModeChanged(old);
}

void TPlot0Win::ShowModeCursor() {
    platform::CursorShape shape = platform::CursorShape::Arrow;
    // The loop does not stop at the first match, so for a repeated mode the last row wins.
    for (const ModeCursor& c : kModeCursors)
        if (c.mode == mouseMode_) shape = c.shape;
    SetClientCursor(shape);
}

void TPlot0Win::SetupWindow() {
    TPlotWin::SetupWindow();
    // The cursor is set after the base setup has run.
    ShowModeCursor();
}

bool TPlot0Win::DispatchMouse(MouseButton button, Point at) {
    return RunMouseRow(ReducedMouseTable(), *this, mouseMode_, button, at);
}

void TPlot0Win::OnMouseDown(const MouseEvent& e) {
    // The middle button, or Ctrl with the left button, pans. On a non-plane view the press goes to
    // the mouse table instead, where Ctrl with the left button acts as a plain left press.
    const bool panning = e.button == MouseButton::Middle || (e.button == MouseButton::Left && (e.state & platform::kCtrl));
    if (panning && PlaneView()) {
        PanDrag(e.pos);
        return;
    }
    DispatchMouse(e.button, e.pos);
}

void TPlot0Win::OnKeyDown(int key, unsigned modifiers) {
    // Escape leaves the mode for the plain read-out.
    if (key == kEscapeKey && modifiers == 0) {
        SetMouseMode(mouse::kCoordinates);
        return;
    }
    TPlotWin::OnKeyDown(key, modifiers);
}

// ---- box zoom ----

void TPlot0Win::BoxZoomAt(Point at) {
    const Point a = at;
    Point b = at;
    auto drawBox = [&] {
        std::unique_ptr<platform::DC> dc = ClientDC();
        // NOT-XOR drawing without antialiasing is undone exactly by drawing the same rectangle
        // again, which is how each old box is erased.
        dc->SetAntialias(false);
        dc->SetRop(platform::RasterOp::NotXor);
        dc->SetBrush(platform::BrushStyle::Hollow);
        dc->SetPen(platform::PenStyle::Solid, 1, platform::Rgb(0, 0, 0));
        dc->Rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1);
    };
    drawBox();
    MouseAction action{};
    MouseEvent e;
    bool cancelled = true;
    // Each message first erases the old box. On a cancel nothing is redrawn; on a left release the
    // final corner is stored and no box is left behind.
    while (NextMouseMessage(action, e)) {
        drawBox();  // NOT-XOR twice: the box is gone
        if (action == MouseAction::Cancel) break;
        b = e.pos;
        if (action == MouseAction::Up && e.button == MouseButton::Left) {
            cancelled = false;
            break;
        }
        drawBox();
    }
    // The window repaints whether or not the box was taken.
    Invalidate();
    if (cancelled) return;
    const std::optional<PixelBox> box = OrderedBox(a.x, a.y, b.x, b.y);
    // A press and release that OrderedBox rejects leaves the view unchanged.
    if (!box) return;
    const WorldPoint topLeft = PixelToWorld(box->left, box->top);
    const WorldPoint bottomRight = PixelToWorld(box->right, box->bottom);
    BeforeMouseViewChange();
    // The centre is the midpoint of the two corners, and the half-sizes are half the differences.
    // For example, topLeft (-2, 3) and bottomRight (4, -1) give centre (1, 1), half-width 3 and
    // half-height 2.
    SetCornerView((topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2, (bottomRight.x - topLeft.x) / 2,
                  (topLeft.y - bottomRight.y) / 2, true);
    // The window is painted now rather than on the next idle paint.
    UpdateWindow();
}

// ---- recentring ----

void TPlot0Win::RecentreByFactorAt(Point at) {
    BeforeMouseViewChange();
    const WorldPoint p = PixelToWorld(at.x, at.y);
    // The half-width is scaled by the factor around the clicked point: a factor of 0.5 on a
    // half-width of 4 gives 2.
    SetCentreView(p.x, p.y, recentreFactor_ * Map().View().halfWidth);
}

void TPlot0Win::RecentreAt(Point at) {
    BeforeMouseViewChange();
    const WorldPoint p = PixelToWorld(at.x, at.y);
    // The half-width is kept, so the view only moves its centre to the click.
    SetCentreView(p.x, p.y, Map().View().halfWidth);
}

// ---- coordinate read-out ----

bool TPlot0Win::ShowReadout(Point at, WorldPoint& world) {
    world = PixelToWorld(at.x, at.y);
    const std::string text = ReadoutText(world.x, world.y, Format(), Translator().complexMode);
    {
        // The scope releases the device context before the wait loop starts.
        std::unique_ptr<platform::DC> dc = ClientDC();
        dc->SetFont(PlatformFont(kCoordinatesFontRole));
        dc->SetTextColor(static_cast<platform::ColorRef>(RoleColour(kCoordinatesColourRole, false)));
        dc->SetBkMode(platform::BkMode::Transparent);
        dc->SetTextAlign(platform::kAlignLeft | platform::kAlignBottom);
        const platform::Size size = dc->TextExtent(text);
        const ReadoutCorner corner = PlaceReadout(at.x, at.y, size.width, size.height, ClientSize().width);
        dc->TextOut(corner.x, corner.y, text);
    }
    MouseAction action{};
    MouseEvent e;
    bool released = false;
    // Every other message is ignored, and the text stays until the left button is released or the
    // wait is cancelled.
    while (NextMouseMessage(action, e)) {
        if (action == MouseAction::Cancel) break;
        if (action == MouseAction::Up && e.button == MouseButton::Left) {
            released = true;
            break;
        }
    }
    // The next paint shows the cached picture again, without the text.
    Invalidate();
    // A cancel returns false; ReadoutAt ignores the result either way.
    return released;
}

void TPlot0Win::ReadoutAt(Point at) {
    WorldPoint world;
    ShowReadout(at, world);
}

// ---- routes to the texts and pictures ----

void TPlot0Win::DragAt(Point at) { DragObjectAt(at); }
void TPlot0Win::TextAt(Point at) { EditTextAt(at, false); }
void TPlot0Win::EvaluatedTextAt(Point at) { EditTextAt(at, true); }
void TPlot0Win::PictureAt(Point at) { EditPictureAt(at); }

// ---- wheel and panning ----

void TPlot0Win::OnMouseWheel(const MouseEvent& e, int steps) {
    if (steps == 0 || !PlaneView()) return;
    const ViewRect& view = Map().View();
    // Away from the user zooms in, towards the user out, by the zoom factor per notch.
    const Real factor = std::pow(ViewState().ZoomFactor(), static_cast<Real>(-steps));
    // A huge step count can overflow to infinity or underflow to 0, and such a factor is ignored.
    if (!std::isfinite(factor) || factor <= 0) return;
    const ZoomAboutResult r = ZoomAbout(view, PixelToWorld(e.pos.x, e.pos.y), factor);
    BeforeMouseViewChange();
    // Corners mode keeps the half-height computed for it; centre mode passes only the centre and
    // half-width.
    if (view.cornersMode) SetCornerView(r.centreX, r.centreY, r.halfWidth, r.halfHeight, true);
    else SetCentreView(r.centreX, r.centreY, r.halfWidth);
}

void TPlot0Win::PanDrag(Point press) {
    // The picture follows the mouse as it is; the view changes once, at the end.
    const platform::Image& picture = Pictures().Composite();
    const platform::ColorRef background = static_cast<platform::ColorRef>(RoleColour(kBackgroundRole, false));
    Point last = press;
    MouseAction action{};
    MouseEvent e;
    bool done = false;
    while (NextMouseMessage(action, e)) {
        if (action == MouseAction::Cancel) break;
        last = e.pos;
        const bool released = action == MouseAction::Up &&
                              (e.button == MouseButton::Middle || e.button == MouseButton::Left);
        if (released) {
            done = true;
            break;
        }
        // With an empty composite picture, the drag is still tracked but nothing is drawn.
        if (picture.Width() > 0) {
            std::unique_ptr<platform::DC> dc = ClientDC();
            // The whole client area is filled first, so the strip the picture uncovers shows the
            // background colour.
            dc->FillRect({0, 0, dc->Width(), dc->Height()}, background);
            dc->BitBlt(last.x - press.x, last.y - press.y, picture.Width(), picture.Height(), picture, 0, 0);
        }
    }
    Invalidate();
    // A cancel, or a release where the press was made, only repaints and keeps the view.
    if (!done || (last.x == press.x && last.y == press.y)) return;
    // The world point grabbed ends under the cursor.
    const WorldPoint grabbed = PixelToWorld(press.x, press.y);
    const WorldPoint there = PixelToWorld(last.x, last.y);
    const ViewRect& view = Map().View();
    BeforeMouseViewChange();
    // Pan receives the world shift as fractions of the full view width and height. For example, a
    // half-width of 5 and a shift of 2 give 0.2.
    Pan((grabbed.x - there.x) / (2 * view.halfWidth), (grabbed.y - there.y) / (2 * view.halfHeight));
}

// ---- defaults file ----

void TPlot0Win::PackSlots(SlotArrays& slots) const {
    TPlotWin::PackSlots(slots);
    // The mode goes through RememberedMouseMode before saving, though UnpackSlots does not restore
    // it.
    slots.B[kModeSlot] = RememberedMouseMode(mouseMode_);
    slots.E[kRecentreSlot] = recentreFactor_;
    slots.B[kDelaySlot] = trajectories_.watchDelay;
}

void TPlot0Win::UnpackSlots(const SlotArrays& slots) {
    TPlotWin::UnpackSlots(slots);
    // The mode itself is not read back: a window starts with the read-out.
    mouseMode_ = mouse::kCoordinates;
    // The stored factor is repaired on reading, the same way SetRecentreFactor does it.
    recentreFactor_ = RepairedRecentreFactor(slots.E[kRecentreSlot]);
    // A stored delay of zero or less falls back to 400.
    trajectories_.watchDelay = slots.B[kDelaySlot] > 0 ? slots.B[kDelaySlot] : kBuiltInDelay;
}

}  // namespace zv
