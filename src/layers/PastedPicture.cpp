/*
 * Stores pasted pictures in a document and sizes new ones. WritePictures and ReadPictures keep the
 * list block in step, and ReadPictures accepts both anchored lists and older unanchored ones.
 * FrameOfMetafile, MetafilePixelSize and FitPictureSize turn an enhanced metafile's header frame
 * into a pixel size that fits the room at the click. ShiftPicture moves a rectangle between
 * anchor-relative and absolute coordinates, and the centimetre helpers serve the picture dialog.
 */
#include "layers/PastedPicture.h"

#include <cmath>
#include <cstdlib>

namespace zv {

namespace {

constexpr uint32_t kHeaderRecord = 1;     // the metafile's first record
constexpr std::size_t kFrameOffset = 24;  // left, top, right, bottom: four int32
constexpr Real kInchesPerCentimetre = 0.39370078740157477L;

// Reads little-endian; the caller must make sure that four bytes exist from `at`.
int32_t ReadI32(const std::vector<uint8_t>& b, std::size_t at) {
    uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) v |= static_cast<uint32_t>(b[at + k]) << (8 * k);
    return static_cast<int32_t>(v);
}

}  // namespace

void WritePictures(const std::vector<PastedPicture>& pictures, BinaryWriter& out) {
    // The count is written negated to tell readers that anchor blocks follow. An empty list writes
    // 0, which reads back as empty either way.
    out.I16(static_cast<int16_t>(-static_cast<int>(pictures.size())));
    for (const PastedPicture& p : pictures) {
        for (Real v : p.rect) out.Real10(v);
        out.U8(p.transparent);
        out.I32(p.anchor);
        // Only the first four of the block's 40 bytes hold the anchor; the rest are zeros that
        // ReadPictures skips.
        out.Zeros(kPictureAnchorBlockBytes - 4);
        out.I32(static_cast<int32_t>(p.metafile.size()));
        out.Bytes(p.metafile);
    }
}

ErrorCode ReadPictures(BinaryReader& in, std::vector<PastedPicture>& out) {
    const int16_t stored = in.I16();
    const bool withAnchors = stored < 0;
    const int count = std::abs(static_cast<int>(stored));
    // Each picture takes at least its rectangle, flag and size.
    if (static_cast<std::size_t>(count) > in.remaining() / (40 + 1 + 4)) in.Fail();
    std::vector<PastedPicture> pictures;
    for (int i = 0; i < count && in.ok(); ++i) {
        PastedPicture p;
        for (Real& v : p.rect) v = in.Real10();
        p.transparent = in.U8();
        if (withAnchors) {
            p.anchor = in.I32();
            in.Skip(kPictureAnchorBlockBytes - 4);
        }
        const int32_t size = in.I32();
        // A negative or oversized size fails before the resize, so a damaged size never causes a
        // huge allocation.
        if (size < 0 || static_cast<std::size_t>(size) > in.remaining()) {
            in.Fail();
            break;
        }
        p.metafile.resize(static_cast<std::size_t>(size));
        in.Bytes(p.metafile);
        pictures.push_back(std::move(p));
    }
    // The caller's list is replaced only when the whole block reads; on failure it stays as it
    // was.
    if (!in.ok()) return in.error();
    out = std::move(pictures);
    return err::kOk;
}

void ShiftPicture(PastedPicture& p, Real anchorX, Real anchorY, int sign) {
    p.rect[kPicLeft] += sign * anchorX;
    p.rect[kPicRight] += sign * anchorX;
    p.rect[kPicBottom] += sign * anchorY;
    p.rect[kPicTop] += sign * anchorY;
}

std::optional<std::array<int32_t, 4>> FrameOfMetafile(const std::vector<uint8_t>& emf) {
    if (emf.size() < kFrameOffset + 16) return std::nullopt;
    if (static_cast<uint32_t>(ReadI32(emf, 0)) != kHeaderRecord) return std::nullopt;
    return std::array<int32_t, 4>{ReadI32(emf, kFrameOffset), ReadI32(emf, kFrameOffset + 4),
                                  ReadI32(emf, kFrameOffset + 8), ReadI32(emf, kFrameOffset + 12)};
}

std::optional<PixelSize> MetafilePixelSize(const std::vector<uint8_t>& emf, int pixelsPerInch) {
    const auto frame = FrameOfMetafile(emf);
    if (!frame || pixelsPerInch <= 0) return std::nullopt;
    // The subtraction is done in 64 bits so that extreme frame values cannot overflow.
    const int64_t w = int64_t{(*frame)[2]} - (*frame)[0];
    const int64_t h = int64_t{(*frame)[3]} - (*frame)[1];
    // 0.01 mm to pixels: 2540 hundredths of a millimetre make an inch.
    const int64_t pw = w * pixelsPerInch / 2540;
    const int64_t ph = h * pixelsPerInch / 2540;
    if (pw <= 0 || ph <= 0 || pw > INT32_MAX || ph > INT32_MAX) return std::nullopt;
    return PixelSize{static_cast<int32_t>(pw), static_cast<int32_t>(ph)};
}

PixelSize FitPictureSize(PixelSize size, int32_t roomRight, int32_t roomBelow) {
    // For example, 400x300 with 200 to the right and 100 below first becomes 200x150, then
    // 133x100. The size > 0 tests guard the divisions.
    if (size.width > roomRight && size.width > 0) {
        size.height = RoundToInt(static_cast<Real>(size.height) * roomRight / size.width);
        size.width = roomRight;
    }
    if (size.height > roomBelow && size.height > 0) {
        size.width = RoundToInt(static_cast<Real>(size.width) * roomBelow / size.height);
        size.height = roomBelow;
    }
    return size;
}

Real PixelsToCentimetres(int32_t pixels, int pixelsPerInch) {
    // For example, 96 pixels at 96 per inch give 2.54 cm; a resolution of zero or less gives 0.
    return pixelsPerInch > 0 ? static_cast<Real>(pixels) * 2.54L / pixelsPerInch : 0;
}

Real CentimetresToWorld(Real centimetres, Real pixelSize, int pixelsPerInch) {
    // Centimetres become inches, then pixels, then world units through the world size of one
    // pixel.
    return pixelSize * centimetres * pixelsPerInch * kInchesPerCentimetre;
}

}  // namespace zv
