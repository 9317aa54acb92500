#pragma once
// The colours of a graph window: a table of 61 RGB colours that items, axes
// and labels refer to by index, the grey each entry becomes on a printer
// without colour, and the 15 colour roles (background, cursor, axes, grid …)
// that point into the table.
#include <array>
#include <cstdint>

#include "base/ErrorCodes.h"

namespace zv {

// The platform's colour word as files store it: red in the lowest byte, then
// green, blue and a zero byte.
using ColourWord = uint32_t;

constexpr ColourWord Rgb(int red, int green, int blue) {
    return static_cast<ColourWord>(red & 0xFF) | (static_cast<ColourWord>(green & 0xFF) << 8) |
           (static_cast<ColourWord>(blue & 0xFF) << 16);
}
constexpr int RedOf(ColourWord c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColourWord c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColourWord c) { return static_cast<int>((c >> 16) & 0xFF); }

// On palette-based screens a colour is asked for by its table index with
// this marker instead of by its RGB value.
inline constexpr ColourWord kPaletteIndexMarker = 0x01000000;

inline constexpr int kColourCount = 61;
inline constexpr int kColourRoleCount = 15;
inline constexpr int kBlackIndex = 0;
inline constexpr int kWhiteIndex = 1;
inline constexpr int kBackgroundRole = 0;

// The string-table number of the name of a colour entry, 0 for the unnamed
// entries 25 to 60 and for indices outside the table.
int ColourNameString(int index);

class ColourTable {
public:
    ColourTable();  // the built-in colours

    static bool ValidIndex(int index) { return index >= 0 && index < kColourCount; }
    // Indices outside the table answer black, so a damaged item never reads
    // past the table.
    ColourWord Entry(int index) const { return ValidIndex(index) ? entries_[index] : entries_[kBlackIndex]; }
    const std::array<ColourWord, kColourCount>& Entries() const { return entries_; }

    // The RGB editor's change of one entry: components outside 0 to 255 give
    // error 17, black and white cannot be edited (error 18); nothing changes
    // on error.
    ErrorCode Edit(int index, int red, int green, int blue);
    // Takes colours read from a file, the first count entries (at most 61);
    // the byte above blue is not a colour and is dropped.
    void Load(const ColourWord* colours, int count);
    void Reset();  // back to the built-in colours

    // Grey level (0, 255, or 180 to 255) for printing without colour, and
    // the density of grey shading derived from it (64 for black).
    int Grey(int index) const { return ValidIndex(index) ? grey_[index] : 0; }
    int Density(int index) const { return ValidIndex(index) ? density_[index] : 0; }

    static const std::array<ColourWord, kColourCount>& BuiltIn();

private:
    void ComputeGreys();

    std::array<ColourWord, kColourCount> entries_{};
    std::array<uint8_t, kColourCount> grey_{};
    std::array<uint8_t, kColourCount> density_{};
};

// The 15 colour roles of a window. Each role holds a table index, the string
// number of the colour window's caption for it and the notification the
// window kind receives when the role's colour changes.
struct ColourRoles {
    ColourRoles();
    std::array<int16_t, kColourRoleCount> index{};
    std::array<int, kColourRoleCount> titleString{};
    std::array<int, kColourRoleCount> notification{};

    int Background() const { return index[kBackgroundRole]; }
};

// How the colour is going to be used: on a printer with or without colour,
// or on a palette-based screen.
struct ColourContext {
    bool printing = false;
    bool colourPrinter = false;
    bool paletteDevice = false;
};

// The colour word of a table entry for drawing: the entry's grey while
// printing without colour, its palette index on palette screens when the
// caller can use one, else its RGB value.
ColourWord ColourOfIndex(const ColourTable& table, int index, const ColourContext& ctx, bool paletteAware = true);
ColourWord ColourOfRole(const ColourTable& table, const ColourRoles& roles, int role, const ColourContext& ctx,
                        bool paletteAware = true);

// The index a line is drawn with, so that no line vanishes into the
// background: on the screen an index equal to the background's becomes white
// when it is black, and black otherwise. Printing keeps every index.
int LineColourIndex(int index, int backgroundIndex, bool printing);
ColourWord LineColour(const ColourTable& table, const ColourRoles& roles, int index, const ColourContext& ctx);

}  // namespace zv
