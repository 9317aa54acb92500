#pragma once
// The ten fonts of a window (axis numbers, equations, tables, inventory,
// coordinates …), each kept as the platform's 60-byte logical-font record
// with a point size and a colour, exactly as files store them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/BinaryIO.h"
#include "layers/ColourTable.h"

namespace zv {

inline constexpr int kFontRoleCount = 10;
inline constexpr std::size_t kLogFontBytes = 60;
inline constexpr std::size_t kFaceNameBytes = 32;

inline constexpr uint8_t kDefaultCharSet = 0;
inline constexpr uint8_t kSymbolCharSet = 2;
inline constexpr uint8_t kFixedPitchModern = 49;
inline constexpr uint8_t kVariablePitch = 2;

struct LogFont {
    int32_t height = 0;  // negative: character height in device pixels
    int32_t width = 0;
    int32_t escapement = 0;  // tenths of a degree
    int32_t orientation = 0;
    int32_t weight = 400;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = kDefaultCharSet;
    uint8_t outPrecision = 8;
    uint8_t clipPrecision = 2;
    uint8_t quality = 1;
    uint8_t pitchAndFamily = kFixedPitchModern;
    std::array<char, kFaceNameBytes> faceName{};  // always ends in a zero

    std::string FaceName() const;
    // Cut to 31 characters so that the zero always fits.
    void SetFaceName(std::string_view face);
    friend bool operator==(const LogFont&, const LogFont&) = default;
};

void WriteLogFont(BinaryWriter& out, const LogFont& font);
// A face name without its zero is cut to 31 characters.
LogFont ReadLogFont(BinaryReader& in);

struct FontRole {
    LogFont record;
    int32_t points = 10;
    ColourWord colour = Rgb(0, 0, 0);
    bool effectsAllowed = false;  // the font dialog offers underline, strike-out and colour
    int titleString = 63;         // caption of the font dialog, "ventana de texto"
};

using FontRoles = std::array<FontRole, kFontRoleCount>;

// The character height of a point size on a device of that vertical
// resolution, negative as logical fonts want it; the multiply-divide rounds
// halves away from zero like the platform's.
int32_t FontHeightForPoints(int32_t points, int32_t verticalPixelsPerInch);

// The built-in fonts of a new window on a device of that vertical resolution.
FontRoles DefaultFontRoles(int32_t verticalPixelsPerInch);

// Commands 60 to 69 choose the font of roles 0 to 9.
inline constexpr int kFirstFontCommand = 60;

}  // namespace zv
