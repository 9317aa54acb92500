/*
 * Converts free texts to and from their document record and provides the list operations and box
 * geometry the text code uses. Pack and Unpack handle the fields in the same order; the link bytes
 * are written as zeros and skipped on reading. Unpack fills a temporary and replaces the caller's
 * text only when the reader reports no error, so a short record leaves it untouched.
 */
#include "layers/TextAnnotation.h"

#include <cmath>

namespace zv {

namespace {

constexpr std::size_t kLinkBytes = 4;
// One tenth of a degree in radians, the escapement's unit.
constexpr Real kRadiansPerTenth = 0.00174533L;

}  // namespace

void PackAnnotation(const TextAnnotation& a, BinaryWriter& out) {
    out.I16(a.number);
    out.U8(a.transparent);
    // The text is cut to 60 characters before it goes into its 61-byte field.
    out.FixedText(a.text.substr(0, kAnnotationTextChars), kAnnotationTextChars + 1);
    out.U32(a.colour);
    for (Real v : {a.leftX, a.rightX, a.bottomY, a.topY}) out.Real10(v);
    WriteLogFont(out, a.font);
    out.I16(a.pointSize);
    out.Zeros(kLinkBytes);
    out.I16(a.anchor);
    out.U8(a.visible);
    out.I16(a.definition);
}

ErrorCode UnpackAnnotation(BinaryReader& in, TextAnnotation& out) {
    TextAnnotation a;
    a.number = in.I16();
    a.transparent = in.U8();
    a.text = in.FixedText(kAnnotationTextChars + 1);
    a.colour = in.U32();
    for (Real* v : {&a.leftX, &a.rightX, &a.bottomY, &a.topY}) *v = in.Real10();
    a.font = ReadLogFont(in);
    a.pointSize = in.I16();
    in.Skip(kLinkBytes);
    a.anchor = in.I16();
    a.visible = in.U8();
    a.definition = in.I16();
    // Every field is read regardless; the reader's state is checked once at the end.
    if (!in.ok()) return in.error();
    out = std::move(a);
    return err::kOk;
}

void ShiftCorner(TextAnnotation& a, Real anchorX, Real anchorY, int sign) {
    // Only the stored corner, left x and top y, moves with the anchor.
    a.leftX += sign * anchorX;
    a.topY += sign * anchorY;
}

void RescaleFrameTexts(std::vector<TextAnnotation>& list, Real newHalfWidth, Real newHalfHeight, Real oldHalfWidth,
                       Real oldHalfHeight) {
    // A view without size (a window not yet laid out) gives no ratio.
    if (!(oldHalfWidth > 0) || !(oldHalfHeight > 0)) return;
    const Real rx = newHalfWidth / oldHalfWidth;
    const Real ry = newHalfHeight / oldHalfHeight;
    // A huge new half size over a tiny old one can overflow to infinity; in that case nothing
    // changes.
    if (!std::isfinite(rx) || !std::isfinite(ry)) return;
    for (TextAnnotation& a : list) {
        // Texts anchored to the figure or to an item keep their offsets.
        if (a.anchor != kAnchorFrame) continue;
        a.leftX *= rx;
        a.topY *= ry;
    }
}

void Renumber(std::vector<TextAnnotation>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i].number = static_cast<int16_t>(i);
}

bool ToggleVisibility(std::vector<TextAnnotation>& list) {
    if (list.empty()) return false;
    // The first text decides: if it is visible, all become hidden, including those already hidden.
    const uint8_t next = list.front().visible ? 0 : 1;
    for (TextAnnotation& a : list) a.visible = next;
    return true;
}

int32_t EscapementOfDegrees(int32_t degrees) {
    // C++'s remainder keeps the sign of the dividend, as the angle wants.
    return static_cast<int32_t>((static_cast<int64_t>(degrees) * 10) % 3600);
}

// Escapement 452 shows as 45 degrees.
int32_t DegreesOfEscapement(int32_t escapement) { return RoundToInt(static_cast<Real>(escapement) * 0.1L); }

std::string ReplaceHyphens(const std::string& text, int32_t code) {
    // Codes outside 1 to 255 return the text unchanged.
    if (code <= 0 || code >= 256) return text;
    std::string out = text;
    for (char& c : out)
        if (c == '-') c = static_cast<char>(static_cast<unsigned char>(code));
    return out;
}

BoxSides RotatedSides(int32_t width, int32_t height, int32_t escapement) {
    const Real a = static_cast<Real>(escapement) * kRadiansPerTenth;
    const Real c = std::cos(a), s = std::sin(a);
    // u = (w cos a, -w sin a), v = (h sin a, h cos a); e.g. 900 tenths with w=50, h=10 gives
    // u=(0,-50), v=(10,0).
    return {RoundToInt(width * c), RoundToInt(-width * s), RoundToInt(height * s), RoundToInt(height * c)};
}

bool BoxContains(int32_t offsetX, int32_t offsetY, int32_t width, int32_t height, int32_t escapement) {
    // An unrotated box tests the offset directly against width and height.
    if (escapement == 0) return offsetX > 0 && offsetX < width && offsetY > 0 && offsetY < height;
    const BoxSides b = RotatedSides(width, height, escapement);
    // The offset is projected onto each side: its dot product with u must lie strictly between 0
    // and u·u, and likewise for v. The 64-bit products keep large sizes from overflowing.
    const int64_t ou = int64_t{offsetX} * b.ux + int64_t{offsetY} * b.uy;
    const int64_t ov = int64_t{offsetX} * b.vx + int64_t{offsetY} * b.vy;
    const int64_t uu = int64_t{b.ux} * b.ux + int64_t{b.uy} * b.uy;
    const int64_t vv = int64_t{b.vx} * b.vx + int64_t{b.vy} * b.vy;
    return ou > 0 && ou < uu && ov > 0 && ov < vv;
}

}  // namespace zv
