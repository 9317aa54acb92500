/*
 * Keeps the pasted pictures as a list of entries, each a stored record plus a picture read once
 * from its metafile for drawing. An anchored record holds its rectangle relative to its anchor
 * item. Shift turns a record or a copy into absolute world values (+1) and back (-1) around every
 * pixel computation, drag and dialog. Pixel rectangles are worked out from the world map on each
 * call, so a view change moves the pictures without touching the records. Pasting, dragging and
 * editing mark the document changed and invalidate only the overlays, where the pictures are
 * painted after the texts.
 */
#include "layers/windows/TVekWinm.h"

#include <cmath>

#include "dialogs/MessageDialogs.h"
#include "layers/windows/TMetaDlg.h"
#include "platform/Clipboard.h"
#include "platform/FontDialog.h"
#include "platform/Picture.h"

namespace zv {

namespace {

// Pixel values are held within ±1e6 so that a far or infinite world value still gives a usable
// int.
constexpr Real kFarPixel = 1e6L;

int PixelOf(Real exact) {
    // Infinities go to the matching side; a NaN compares false with 0 and lands at -1e6.
    if (!std::isfinite(exact)) return exact > 0 ? static_cast<int>(kFarPixel) : -static_cast<int>(kFarPixel);
    return RoundToInt(std::clamp(exact, -kFarPixel, kFarPixel));
}

}  // namespace

TVekWinm::TVekWinm(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TVekWint(launch, kind, parent) {}

TVekWinm::~TVekWinm() = default;

// A metafile that cannot be read still keeps its record, so it is saved again; it only has no
// player, and drawing skips its playback.
TVekWinm::Entry TVekWinm::MakeEntry(PastedPicture record) {
    Entry e;
    if (auto player = platform::Picture::FromEmf(record.metafile))
        e.player = std::make_shared<const platform::Picture>(std::move(*player));
    e.record = std::move(record);
    return e;
}

std::vector<PastedPicture> TVekWinm::PastedPictures() const {
    std::vector<PastedPicture> out;
    out.reserve(pictures_.size());
    // Only the records leave; the players are rebuilt when TakePictures receives records again.
    for (const Entry& e : pictures_) out.push_back(e.record);
    return out;
}

void TVekWinm::TakePictures(std::vector<PastedPicture> pictures) {
    pictures_.clear();
    // Each record gets a fresh player here.
    for (PastedPicture& p : pictures) pictures_.push_back(MakeEntry(std::move(p)));
    InvalidateOverlays();
}

// ---- anchors ----

void TVekWinm::Shift(PastedPicture& p, int sign) const {
    // A negative anchor means the rectangle is already in world values, so both directions leave
    // it as it is.
    if (p.anchor < 0) return;
    const WorldPoint o = AnchorPoint(p.anchor);
    ShiftPicture(p, o.x, o.y, sign);
}

void TVekWinm::PictureAnchorsAbsolute() {
    for (Entry& e : pictures_) Shift(e.record, +1);
}

void TVekWinm::PictureAnchorsRelative() {
    for (Entry& e : pictures_) Shift(e.record, -1);
}

platform::Rect TVekWinm::PictureRect(int index) const {
    // A copy, so finding and drawing never alter the stored relative values.
    PastedPicture p = pictures_[static_cast<std::size_t>(index)].record;
    Shift(p, +1);
    const WorldMap& map = Map();
    // Each side is mapped on its own; DrawPictures skips any result with no positive width or
    // height.
    return {PixelOf(map.PixelXExact(p.rect[kPicLeft])), PixelOf(map.PixelYExact(p.rect[kPicTop])),
            PixelOf(map.PixelXExact(p.rect[kPicRight])), PixelOf(map.PixelYExact(p.rect[kPicBottom]))};
}

int TVekWinm::FindPicture(platform::Point pixel, platform::Point& offset, platform::Size& size) const {
    for (int i = 0; i < PictureCount(); ++i) {
        const platform::Rect r = PictureRect(i);
        // offset and size keep the values of the last picture tried even when no picture holds the
        // point, so callers check the index first.
        offset = {pixel.x - r.left, pixel.y - r.top};
        size = {r.Width(), r.Height()};
        // The first picture in list order that contains the point is the one returned.
        if (PictureContains(offset.x, offset.y, size.width, size.height)) return i;
    }
    return -1;
}

// ---- drawing ----

void TVekWinm::DrawOverlays(platform::DC& dc) {
    TVekWint::DrawOverlays(dc);
    DrawPictures(dc);
}

void TVekWinm::DrawPictures(platform::DC& dc) {
    // Opaque pictures are backed by the window's background colour so the plot beneath does not
    // show through.
    const ColourWord background = RoleColour(kBackgroundRole, false);
    for (int i = 0; i < PictureCount(); ++i) {
        const Entry& e = pictures_[static_cast<std::size_t>(i)];
        const platform::Rect r = PictureRect(i);
        if (r.Width() <= 0 || r.Height() <= 0) continue;
        if (!e.record.transparent) {
            dc.SetPen(platform::PenStyle::Solid, 1, background);
            dc.SetBrush(platform::BrushStyle::Solid, background);
            dc.Rectangle(r.left, r.top, r.right, r.bottom);
        }
        if (e.player) e.player->Play(dc, r);
    }
}

// ---- the mouse ----

bool TVekWinm::DragObjectAt(platform::Point pixel) { return TVekWint::DragObjectAt(pixel) || DragPicture(pixel); }

bool TVekWinm::DragPicture(platform::Point pixel) {
    platform::Point offset;
    platform::Size size;
    const int index = FindPicture(pixel, offset, size);
    if (index < 0) return false;
    platform::Point corner;
    // A cancelled drag, or a drop outside the picture, changes nothing.
    if (!OutlineDrag(pixel, offset, size, 0, corner)) return false;
    PastedPicture& p = pictures_[static_cast<std::size_t>(index)].record;
    // The size is taken in absolute values. The pixel corner is the top left, so the world top
    // becomes at.y and the bottom lies height below it.
    Shift(p, +1);
    const WorldPoint at = PixelToWorld(corner.x, corner.y);
    const Real width = p.rect[kPicRight] - p.rect[kPicLeft];
    const Real height = p.rect[kPicTop] - p.rect[kPicBottom];
    p.rect = {at.x, at.x + width, at.y - height, at.y};
    // Back to anchor-relative values before the record stays in the list.
    Shift(p, -1);
    MarkChanged();
    InvalidateOverlays();
    return true;
}

void TVekWinm::EditPictureAt(platform::Point pixel) {
    platform::Point offset;
    platform::Size size;
    const int index = FindPicture(pixel, offset, size);
    if (index >= 0) {
        EditPicture(index);
    } else {
        PastePicture(pixel);
    }
}

void TVekWinm::EditPicture(int index) {
    // Taken before the record is shifted, because PictureRect shifts its own copy of the stored
    // record and would otherwise shift it twice.
    const platform::Rect r = PictureRect(index);
    Entry& e = pictures_[static_cast<std::size_t>(index)];
    Shift(e.record, +1);
    // The dialog works on absolute values and edits the record in place.
    TMetaDlg dialog(*this, e.record, r.Width(), r.Height());
    const int result = dialog.Execute();
    // The shift back uses whatever anchor the record holds after the dialog.
    Shift(e.record, -1);
    if (result == TMetaDlg::kCut || result == TMetaDlg::kCopy) {
        // The clipboard gets the player with the metafile's own frame; with no player or no
        // readable frame nothing is copied. This runs before the erase below, after which e would
        // no longer refer to this entry.
        const auto frame = FrameOfMetafile(e.record.metafile);
        if (e.player && frame)
            platform::SetClipboardPicture(*e.player, {(*frame)[0], (*frame)[1], (*frame)[2], (*frame)[3]}, {});
    }
    if (result == TMetaDlg::kCut || result == TMetaDlg::kDelete)
        pictures_.erase(pictures_.begin() + index);
    if (result == TMetaDlg::kCut || result == TMetaDlg::kDelete || result == 1) {
        MarkChanged();
        InvalidateOverlays();
    }
}

void TVekWinm::PastePicture(platform::Point pixel) {
    const std::optional<platform::Picture> clip = platform::ClipboardPicture();
    if (!clip || clip->Empty()) {
        ShowError(this, err::kNoHayGraficas);
        return;
    }
    // The picture keeps its size on the screen: its frame in 0.01 mm at the screen's resolution.
    const int dpi = platform::ScreenDpi();
    const platform::Size reference = clip->GetSize();
    // Rounded up, so that the size read back from the frame is the picture's own.
    const auto hundredths = [dpi](int pixels) { return (pixels * 2540 + dpi - 1) / dpi; };
    // Example: 100 pixels at 96 dpi gives (254000 + 95) / 96 = 2646 hundredths, not the truncated
    // 2645.
    const platform::Rect frame{0, 0, hundredths(reference.width), hundredths(reference.height)};
    PastedPicture p;
    p.metafile = clip->ToEmf(frame, {});
    // The size read back from the metafile, not the clipboard's own, is the one fitted below.
    const std::optional<PixelSize> natural = MetafilePixelSize(p.metafile, dpi);
    if (!natural) {
        ShowError(this, err::kNoHayGraficas);
        return;
    }
    const ImageRect& image = Map().Image();
    // Fitted into the room between the click and the picture's right and bottom edges; with no
    // room nothing is pasted and no message is shown.
    const PixelSize s = FitPictureSize(*natural, image.width - pixel.x, image.height - pixel.y);
    if (s.width <= 0 || s.height <= 0) return;
    const WorldPoint a = PixelToWorld(pixel.x, pixel.y);
    const WorldPoint b = PixelToWorld(pixel.x + s.width, pixel.y + s.height);
    // a is the top-left pixel and b the bottom-right one, so the world top is a.y and the world
    // bottom is b.y.
    p.rect = {a.x, b.x, b.y, a.y};
    p.transparent = 1;
    // Unanchored, so the rectangle is stored in plain world values.
    p.anchor = -1;
    pictures_.push_back(MakeEntry(std::move(p)));
    MarkChanged();
    InvalidateOverlays();
}

}  // namespace zv
