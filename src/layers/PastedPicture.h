#pragma once
// Pictures pasted onto the graph: the record (a rectangle relative to its
// anchor item and the enhanced-metafile bytes exactly as pasted), the list
// block of documents, the size a pasted picture takes and the hit test.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/BinaryIO.h"
#include "base/ErrorCodes.h"
#include "base/Real.h"

namespace zv {

inline constexpr std::size_t kPictureAnchorBlockBytes = 40;

// Indexes into the rectangle.
enum PictureSide : std::size_t { kPicLeft = 0, kPicRight = 1, kPicBottom = 2, kPicTop = 3 };

struct PastedPicture {
    std::array<Real, 4> rect{};  // left x, right x, bottom y, top y
    uint8_t transparent = 1;
    int32_t anchor = -1;         // an item index, -1 none
    std::vector<uint8_t> metafile;
};

// Picture list: minus the count, then each picture with its anchor block.
// A positive count (older files) has no anchor block and anchors to nothing.
void WritePictures(const std::vector<PastedPicture>& pictures, BinaryWriter& out);
ErrorCode ReadPictures(BinaryReader& in, std::vector<PastedPicture>& out);

// Adds (sign +1) or subtracts (sign -1) the anchor point from all four sides.
void ShiftPicture(PastedPicture& p, Real anchorX, Real anchorY, int sign);

struct PixelSize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The frame of an enhanced metafile's header (left, top, right, bottom in
// 0.01 mm); nothing when the bytes have no header.
std::optional<std::array<int32_t, 4>> FrameOfMetafile(const std::vector<uint8_t>& emf);

// The screen size of an enhanced metafile from its header's frame (in
// 0.01 mm) at that many pixels per inch; nothing when the bytes have no
// header or an empty frame.
std::optional<PixelSize> MetafilePixelSize(const std::vector<uint8_t>& emf, int pixelsPerInch);

// A pasted picture's size: shrunk, keeping its proportions, first to the
// room right of the click, then to the room below it.
PixelSize FitPictureSize(PixelSize size, int32_t roomRight, int32_t roomBelow);

// Whether a point `offset` pixels from the top-left corner lies on a
// picture of that size (the near edges count, the far ones do not).
inline bool PictureContains(int32_t offsetX, int32_t offsetY, int32_t width, int32_t height) {
    return offsetX >= 0 && offsetX < width && offsetY >= 0 && offsetY < height;
}

// The picture dialog's size in centimetres, from pixels at that resolution
// (the height is read with the horizontal resolution too).
Real PixelsToCentimetres(int32_t pixels, int pixelsPerInch);
// The world extent of `centimetres` on the screen: pixel size times pixels.
Real CentimetresToWorld(Real centimetres, Real pixelSize, int pixelsPerInch);

}  // namespace zv
