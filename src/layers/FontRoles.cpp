/*
 * Gives the byte layout of the logical-font record, keeps its face name zero-terminated, turns
 * point sizes into device heights, and builds the ten built-in font roles. WriteLogFont and
 * ReadLogFont use the same order: five 32-bit integers, eight single bytes, then the 32-byte face
 * name, which makes 60 bytes. DefaultFontRoles takes each row of kFontDefaults, computes its
 * height for the given resolution, and leaves every other field at its declared default.
 */
#include "layers/FontRoles.h"

#include <algorithm>
#include <cstdlib>

namespace zv {

namespace {

struct FontDefault {
    const char* face;
    int32_t points;
    uint8_t charSet;
    uint8_t pitchAndFamily;
};

// Role 0 is the model the fixed-pitch roles are copied from; the symbol
// font lets the axis numbers show the pi character as a Greek letter.
constexpr std::array<FontDefault, kFontRoleCount> kFontDefaults = {{
    {"Courier New", 12, kDefaultCharSet, kFixedPitchModern},
    {"Symbol", 10, kSymbolCharSet, kFixedPitchModern},
    {"Courier New", 10, kDefaultCharSet, kFixedPitchModern},
    {"Courier New", 8, kDefaultCharSet, kFixedPitchModern},
    {"Times New Roman", 12, kDefaultCharSet, kVariablePitch},
    {"Times New Roman", 10, kDefaultCharSet, kVariablePitch},
    {"Courier New", 10, kDefaultCharSet, kFixedPitchModern},
    {"Courier New", 10, kDefaultCharSet, kFixedPitchModern},
    {"Courier New", 10, kDefaultCharSet, kFixedPitchModern},
    {"Courier New", 10, kDefaultCharSet, kFixedPitchModern},
}};

}  // namespace

// Stops at the first zero byte.
std::string LogFont::FaceName() const {
    const auto end = std::find(faceName.begin(), faceName.end(), '\0');
    return std::string(faceName.begin(), end);
}

// Filling with zeros first clears any tail left by a longer previous name.
void LogFont::SetFaceName(std::string_view face) {
    faceName.fill('\0');
    const std::size_t n = std::min(face.size(), kFaceNameBytes - 1);
    std::copy_n(face.begin(), n, faceName.begin());
}

void WriteLogFont(BinaryWriter& out, const LogFont& font) {
    for (int32_t v : {font.height, font.width, font.escapement, font.orientation, font.weight}) out.I32(v);
    for (uint8_t v : {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision, font.clipPrecision,
                      font.quality, font.pitchAndFamily})
        out.U8(v);
    // All 32 bytes are written, including the zero padding after the name.
    out.Bytes({reinterpret_cast<const uint8_t*>(font.faceName.data()), kFaceNameBytes});
}

LogFont ReadLogFont(BinaryReader& in) {
    LogFont font;
    for (int32_t* v : {&font.height, &font.width, &font.escapement, &font.orientation, &font.weight}) *v = in.I32();
    for (uint8_t* v : {&font.italic, &font.underline, &font.strikeOut, &font.charSet, &font.outPrecision,
                       &font.clipPrecision, &font.quality, &font.pitchAndFamily})
        *v = in.U8();
    in.Bytes({reinterpret_cast<uint8_t*>(font.faceName.data()), kFaceNameBytes});
    // The terminator is forced, so FaceName never reads past the array, whatever the file held.
    font.faceName[kFaceNameBytes - 1] = '\0';
    return font;
}

// The product is taken in 64 bits, then divided by 72 points per inch, rounding halves away from
// zero. For example, 10 points at 120 pixels per inch gives 1200, then (1200 + 36) / 72 = 17,
// returned as -17.
int32_t FontHeightForPoints(int32_t points, int32_t verticalPixelsPerInch) {
    const int64_t product = static_cast<int64_t>(points) * verticalPixelsPerInch;
    // Adding 36 to the absolute value makes the rounding symmetric: a product of 108 (1.5) gives
    // 2, and one of -108 gives 2 as well.
    const int64_t magnitude = (std::llabs(product) + 36) / 72;
    return static_cast<int32_t>(product < 0 ? magnitude : -magnitude);
}

FontRoles DefaultFontRoles(int32_t verticalPixelsPerInch) {
    FontRoles roles;
    // Colour, effectsAllowed and titleString keep the FontRole defaults; only height, charset,
    // pitch and face come from the table.
    for (int i = 0; i < kFontRoleCount; ++i) {
        const FontDefault& d = kFontDefaults[static_cast<std::size_t>(i)];
        FontRole& role = roles[static_cast<std::size_t>(i)];
        role.points = d.points;
        role.record.height = FontHeightForPoints(d.points, verticalPixelsPerInch);
        role.record.charSet = d.charSet;
        role.record.pitchAndFamily = d.pitchAndFamily;
        role.record.SetFaceName(d.face);
    }
    return roles;
}

}  // namespace zv
