/*
 * Keeps two lists of text annotations, plain ones in lists_[0] and evaluated ones in lists_[1],
 * and lets the user add, edit, drag, hide and delete them. Each text stores its top-left corner
 * relative to an anchor origin: the world origin, the view centre or an item's point. Its right
 * and bottom edges are absolute world values, written by MeasureTexts. Before each screen paint
 * LayoutOverlays measures every text with the screen font and keeps that box, which finding,
 * dragging and printing then use. On each view change the texts are rescaled from the half sizes
 * of the view they last belonged to.
 */
#include "layers/windows/TVekWint.h"

#include <cmath>

#include "dialogs/MessageDialogs.h"
#include "layers/windows/PaintAdapters.h"
#include "layers/windows/TTextDlg.h"
#include "platform/CommandTable.h"
#include "resources/Resources.h"

namespace zv {

namespace {

constexpr int kCautionString = 2;        // "cuidado!"
constexpr int kDeleteTextsString = 1780;  // "borrar todo el texto?"
constexpr Real kFarPixel = 1e6L;

// Unlike the clamping conversion of the picture layer, this one refuses. Its callers skip a text
// whose pixel is negative, beyond 1e6 or not finite.
bool PixelOf(Real exact, int& out) {
    if (!std::isfinite(exact) || exact < 0 || exact > kFarPixel) return false;
    out = RoundToInt(exact);
    return true;
}

// angleTenths is in tenths of a degree, like a font's escapement; 0 draws the plain rectangle.
void DrawOutline(platform::DC& dc, platform::Point corner, platform::Size size, int angleTenths) {
    if (angleTenths == 0) {
        dc.Rectangle(corner.x, corner.y, corner.x + size.width, corner.y + size.height);
        return;
    }
    // u runs along the width and v along the height of the turned box, so the corners are corner,
    // corner+u, corner+u+v and corner+v.
    const BoxSides s = RotatedSides(size.width, size.height, angleTenths);
    const platform::Point p[4] = {corner,
                                  {corner.x + s.ux, corner.y + s.uy},
                                  {corner.x + s.ux + s.vx, corner.y + s.uy + s.vy},
                                  {corner.x + s.vx, corner.y + s.vy}};
    dc.Polygon(p);
}

}  // namespace

TVekWint::TVekWint(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TGridWin(launch, kind, parent) {}

TVekWint::~TVekWint() = default;

const platform::CommandTable& TVekWint::ClassCommands() {
    using W = TVekWint;
    // Both commands are disabled while there are no texts; the rest come from the grid layer's
    // table.
    static const platform::LayerCommands<W> table("TVekWint", &TGridWin::ClassCommands(), {
        {kCmdDeleteTexts, platform::Call<&W::DeleteTextsCommand>, [](const W& w, int) { return w.HasTexts(); }},
        {kCmdToggleTexts, platform::Call<&W::ToggleTextsCommand>, [](const W& w, int) { return w.HasTexts(); }},
    });
    return table;
}

void TVekWint::DeleteTextsCommand() {
    if (MessageDialog(this, res::String(kCautionString), res::String(kDeleteTextsString), MsgButtons::YesNo) !=
        kIdYes)
        return;
    DeleteAllTexts();
    MarkChanged();
    InvalidateOverlays();
}

// Hiding is a way of looking, not a change of the document.
void TVekWint::ToggleTextsCommand() {
    for (auto& list : lists_) ToggleVisibility(list);
    InvalidateOverlays();
}

// Only lists_[0] is emptied; the evaluated texts in lists_[1] stay.
void TVekWint::DeleteAllTexts() { lists_[0].clear(); }

void TVekWint::TakeTexts(std::vector<TextAnnotation> plain, std::vector<TextAnnotation> evaluated) {
    lists_[0] = std::move(plain);
    lists_[1] = std::move(evaluated);
    for (auto& list : lists_) {
        // Loaded texts always start visible, whatever was stored.
        for (TextAnnotation& a : list) a.visible = 1;
        Renumber(list);
    }
    // The loaded texts belong to the current view, so the next view change rescales them from it.
    TextsBelongToCurrentView();
    InvalidateOverlays();
}

// ---- anchors ----

WorldPoint TVekWint::AnchorOrigin(int anchor) const {
    // kAnchorFigure: the corner is a plain world value.
    if (anchor == kAnchorFigure) return {0, 0};
    // kAnchorFrame: the corner is an offset from the view's centre, so the text follows pans.
    if (anchor == kAnchorFrame) return {Map().View().centreX, Map().View().centreY};
    // Any other negative anchor also counts as the world origin.
    if (anchor < 0) return {0, 0};
    return AnchorPoint(anchor);
}

void TVekWint::AnchorsAbsolute() {
    for (auto& list : lists_)
        for (TextAnnotation& a : list) {
            const WorldPoint o = AnchorOrigin(a.anchor);
            ShiftCorner(a, o.x, o.y, +1);
        }
}

void TVekWint::AnchorsRelative() {
    for (auto& list : lists_)
        for (TextAnnotation& a : list) {
            const WorldPoint o = AnchorOrigin(a.anchor);
            ShiftCorner(a, o.x, o.y, -1);
        }
}

void TVekWint::ViewChanged() {
    TGridWin::ViewChanged();
    const ViewRect& v = Map().View();
    // Rescales from the half sizes the texts last belonged to, so this must run before
    // TextsBelongToCurrentView overwrites them.
    for (auto& list : lists_) RescaleFrameTexts(list, v.halfWidth, v.halfHeight, textHalfWidth_, textHalfHeight_);
    TextsBelongToCurrentView();
}

void TVekWint::TextsBelongToCurrentView() {
    textHalfWidth_ = Map().View().halfWidth;
    textHalfHeight_ = Map().View().halfHeight;
}

// ---- finding, drawing ----

bool TVekWint::TextCorner(const TextAnnotation& a, platform::Point& at) const {
    const WorldPoint o = AnchorOrigin(a.anchor);
    // The anchor origin is added to the stored corner before mapping; false when either pixel
    // falls outside what PixelOf accepts.
    return PixelOf(Map().PixelXExact(a.leftX + o.x), at.x) && PixelOf(Map().PixelYExact(a.topY + o.y), at.y);
}

TVekWint::TextHit TVekWint::FindText(bool evaluated, platform::Point pixel) const {
    const std::vector<TextAnnotation>& list = Texts(evaluated);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const TextAnnotation& a = list[i];
        platform::Point corner;
        if (!a.visible || !TextCorner(a, corner)) continue;
        const WorldPoint o = AnchorOrigin(a.anchor);
        // rightX and bottomY are absolute, as MeasureTexts writes them, so only the corner gets
        // the origin. World y grows upward, so the height is top minus bottom.
        const Real w = (a.rightX - (a.leftX + o.x)) * Map().ScaleX();
        const Real h = ((a.topY + o.y) - a.bottomY) * Map().ScaleY();
        // A box too large or not finite is skipped rather than cast to int.
        if (!std::isfinite(w) || !std::isfinite(h) || std::fabs(w) > kFarPixel || std::fabs(h) > kFarPixel) continue;
        TextHit hit;
        hit.offset = {pixel.x - corner.x, pixel.y - corner.y};
        // Truncated toward zero.
        hit.size = {static_cast<int>(w), static_cast<int>(h)};
        hit.escapement = a.font.escapement;
        // The first visible text in list order whose box, turned by its escapement, holds the
        // offset is returned.
        if (!BoxContains(hit.offset.x, hit.offset.y, hit.size.width, hit.size.height, hit.escapement)) continue;
        hit.index = static_cast<int>(i);
        return hit;
    }
    // The default hit, whose index callers test for below zero.
    return {};
}

platform::LogFont TVekWint::DrawnFont(const TextAnnotation& a) const {
    LogFont font = a.font;
    // A metafile at a higher resolution sizes the text from its points.
    const int factor = DrawContext().resolutionFactor;
    // Example: 10 points with factor 4 gives height -40. A negative height asks for character
    // height, so the text grows with the metafile instead of keeping its screen pixels.
    if (factor > 1) font.height = -(std::abs(static_cast<int32_t>(a.pointSize)) * factor);
    return ToPlatformFont(font);
}

void TVekWint::MeasureTexts(platform::DC& dc, std::vector<TextAnnotation>& list) {
    for (TextAnnotation& a : list) {
        platform::Point at;
        // A text off the picture keeps its old edges.
        if (!TextCorner(a, at)) continue;
        dc.SetFont(DrawnFont(a));
        const platform::Size extent = dc.TextExtent(DisplayText(a));
        const int farX = at.x + extent.width;
        const int farY = at.y + extent.height;
        // A box that still ends on the same pixels keeps its stored values,
        // so that opening and saving a document changes none of its bytes.
        int storedX = 0, storedY = 0;
        const WorldPoint far = PixelToWorld(farX, farY);
        // Example: a stored rightX mapping to 240.4 rounds to 240, and if the measured far edge is
        // also 240 the stored value is kept.
        if (!PixelOf(Map().PixelXExact(a.rightX), storedX) || storedX != farX) a.rightX = far.x;
        if (!PixelOf(Map().PixelYExact(a.bottomY), storedY) || storedY != farY) a.bottomY = far.y;
    }
}

void TVekWint::DrawTexts(platform::DC& dc, const std::vector<TextAnnotation>& list) {
    const ColourContext& ctx = DrawContext().colour;
    dc.SetTextAlign(platform::kAlignLeft | platform::kAlignTop);
    const ColourWord background = RoleColour(kBackgroundRole, false);
    dc.SetBkColor(background);
    dc.SetPen(platform::PenStyle::Null, 0, 0);
    for (const TextAnnotation& a : list) {
        if (!a.visible) continue;
        const std::string text = DisplayText(a);
        dc.SetFont(DrawnFont(a));
        const platform::Size extent = dc.TextExtent(text);
        platform::Point at;
        if (!TextCorner(a, at)) continue;
        // The printer font may measure differently from the screen's, so the text is centred on
        // the stored box instead of starting at its corner.
        if (ctx.printing) {
            // Centred on the box the screen measured, whatever the printer's font size.
            const WorldPoint o = AnchorOrigin(a.anchor);
            int cx = 0, cy = 0;
            if (!PixelOf(Map().PixelXExact((a.leftX + o.x + a.rightX) / 2), cx) ||
                !PixelOf(Map().PixelYExact((a.topY + o.y + a.bottomY) / 2), cy))
                continue;
            at = {cx - extent.width / 2, cy - extent.height / 2};
            // A text pushed left of or above the page is dropped.
            if (at.x < 0 || at.y < 0) continue;
        }
        // A printer without colour gets black text.
        dc.SetTextColor(ctx.printing && !ctx.colourPrinter ? ColourWord{0} : a.colour);
        // A turned text has no box behind it.
        const bool box = !a.transparent && a.font.escapement == 0;
        // The box is the extent at the drawn font, filled with the background before the text.
        if (box) dc.FillRect({at.x, at.y, at.x + extent.width, at.y + extent.height}, background);
        dc.SetBkMode(box ? platform::BkMode::Opaque : platform::BkMode::Transparent);
        dc.TextOut(at.x, at.y, text);
    }
}

void TVekWint::LayoutOverlays(platform::DC& dc) {
    TGridWin::LayoutOverlays(dc);
    // Printing leaves the screen-measured boxes alone, since DrawTexts centres on them when
    // printing.
    if (DrawContext().colour.printing) return;
    for (auto& list : lists_) MeasureTexts(dc, list);
}

void TVekWint::DrawOverlays(platform::DC& dc) {
    TGridWin::DrawOverlays(dc);
    // Plain texts are drawn first, then evaluated ones, which therefore show on top.
    for (const auto& list : lists_) DrawTexts(dc, list);
}

// ---- the mouse ----

void TVekWint::EditTextAt(platform::Point pixel, bool evaluated) {
    std::vector<TextAnnotation>& list = TextsRef(evaluated);
    const WorldPoint at = PixelToWorld(pixel.x, pixel.y);
    // A new text defaults to the clicked point with an empty box, the text font role and black;
    // MeasureTexts gives it its real box at the next layout.
    TextAnnotation record;
    const FontRole& role = Font(kTextFontRole);
    record.font = role.record;
    record.pointSize = static_cast<int16_t>(role.points);
    record.colour = 0;
    record.anchor = kAnchorFigure;
    record.definition = -1;
    record.leftX = record.rightX = at.x;
    record.topY = record.bottomY = at.y;
    EvaluatedDefinition definition;

    const TextHit hit = FindText(evaluated, pixel);
    if (hit.index >= 0) {
        // An existing text is edited with its corner in absolute values.
        record = list[static_cast<std::size_t>(hit.index)];
        const WorldPoint o = AnchorOrigin(record.anchor);
        ShiftCorner(record, o.x, o.y, +1);
        if (evaluated) LoadDefinition(definition, record.definition);
    } else if (!list.empty()) {
        // A new text copies the style, anchor and text of the list's last one and takes the next
        // number.
        const TextAnnotation& last = list.back();
        record.transparent = last.transparent;
        record.text = last.text;
        record.colour = last.colour;
        record.font = last.font;
        record.pointSize = last.pointSize;
        record.anchor = last.anchor;
        record.number = static_cast<int16_t>(last.number + 1);
    }

    TTextDlg dialog(*this, record, evaluated ? &definition : nullptr);
    if (dialog.Execute() != 1) return;

    if (!record.text.empty()) {
        const WorldPoint o = AnchorOrigin(record.anchor);
        // Back to relative values, using the anchor the dialog left.
        ShiftCorner(record, o.x, o.y, -1);
        TextAnnotation* target = nullptr;
        if (hit.index >= 0) {
            target = &list[static_cast<std::size_t>(hit.index)];
            const int16_t number = target->number;
            const uint8_t visible = target->visible;
            *target = record;
            // The number and visibility stay those of the list entry, whatever the dialog left.
            target->number = number;
            target->visible = visible;
        } else {
            // A new text starts without a definition, so the store below is given -1 as its id.
            record.definition = -1;
            list.push_back(record);
            target = &list.back();
        }
        if (evaluated) {
            int16_t id = target->definition;
            // The text takes the id only when storing reports 0.
            if (StoreDefinition(definition, id, false) == 0) target->definition = id;
        }
    } else if (hit.index >= 0) {
        // An existing text left empty is removed and the rest renumbered.
        list.erase(list.begin() + hit.index);
        Renumber(list);
    }
    // Reached for every accepted dialog, including a new text left empty, which stores nothing.
    MarkChanged();
    InvalidateOverlays();
}

// Plain texts are tried before evaluated ones.
bool TVekWint::DragObjectAt(platform::Point pixel) { return DragText(false, pixel) || DragText(true, pixel); }

bool TVekWint::DragText(bool evaluated, platform::Point pixel) {
    const TextHit hit = FindText(evaluated, pixel);
    if (hit.index < 0) return false;
    platform::Point corner;
    if (!OutlineDrag(pixel, hit.offset, hit.size, hit.escapement, corner)) return false;
    TextAnnotation& a = TextsRef(evaluated)[static_cast<std::size_t>(hit.index)];
    const WorldPoint w = PixelToWorld(corner.x, corner.y);
    const WorldPoint o = AnchorOrigin(a.anchor);
    // Only the corner moves, relative to its anchor origin; rightX and bottomY stay until the next
    // layout measures the text again.
    a.leftX = w.x - o.x;
    a.topY = w.y - o.y;
    MarkChanged();
    InvalidateOverlays();
    return true;
}

bool TVekWint::OutlineDrag(platform::Point press, platform::Point offset, platform::Size size, int angleTenths,
                           platform::Point& corner) {
    // The outline is drawn on what the client shows and wiped by copying
    // the composite picture back, which must therefore be up to date.
    UpdateWindow();
    const platform::Image& composite = Pictures().Composite();
    auto dc = ClientDC();
    dc->SetBrush(platform::BrushStyle::Hollow);
    dc->SetPen(platform::PenStyle::Solid, 1, 0);
    dc->SetRop(platform::RasterOp::Copy);
    const platform::Point start{press.x - offset.x, press.y - offset.y};
    // The outline starts where the object lies: the press point minus its offset from the corner.
    DrawOutline(*dc, start, size, angleTenths);
    platform::Point last = press;
    platform::MouseAction action = platform::MouseAction::Move;
    platform::MouseEvent event;
    bool released = false;
    while (NextMouseMessage(action, event)) {
        // Each mouse message first wipes the previous outline by copying the composite back.
        dc->BitBlt(0, 0, composite.Width(), composite.Height(), composite, 0, 0);
        last = event.pos;
        // Only a left-button release ends the drag; any other event just moves the outline.
        if (action == platform::MouseAction::Up && event.button == platform::MouseButton::Left) {
            released = true;
            break;
        }
        DrawOutline(*dc, {last.x - offset.x, last.y - offset.y}, size, angleTenths);
    }
    if (!released) return false;  // the window went away meanwhile
    // A last wipe, so no outline stays on the client.
    dc->BitBlt(0, 0, composite.Width(), composite.Height(), composite, 0, 0);
    const platform::Point end{last.x - offset.x, last.y - offset.y};
    const ImageRect& image = Map().Image();
    // A corner off the picture refuses the drop; the edges count as inside, so x equal to the
    // image width is accepted.
    if (end.x < 0 || end.x > image.width || end.y < 0 || end.y > image.height) return false;
    corner = end;
    return true;
}

}  // namespace zv
