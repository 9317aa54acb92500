/*
 * Holds an editable copy of the 61 built-in colours, plus a printer grey and a shading density for
 * each entry. Every change to entries_ (Reset, Edit, Load) ends with ComputeGreys, so the three
 * arrays stay in step. The free functions turn an index or a role into the colour word for the
 * current device. They give a grey when printing without colour, a marked palette index on palette
 * screens, and otherwise the RGB value. LineColourIndex swaps an index that equals the
 * background's.
 */
#include "layers/ColourTable.h"

#include "base/Real.h"

namespace zv {

namespace {

// The names of entries 0 to 24 are strings 30 to 54; for example, entry 3 is string 33.
constexpr int kFirstColourNameString = 30;
constexpr int kNamedColours = 25;
// Every role starts at entry 19.
constexpr int kDefaultRoleIndex = 19;

constexpr std::array<ColourWord, kColourCount> kBuiltIn = {
    Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(255, 0, 255),   Rgb(255, 255, 0),   Rgb(255, 0, 0),
    Rgb(0, 191, 63),    Rgb(0, 0, 255),     Rgb(0, 127, 127),   Rgb(255, 127, 0),   Rgb(255, 0, 127),
    Rgb(160, 47, 0),    Rgb(0, 255, 255),   Rgb(191, 191, 127), Rgb(127, 0, 127),   Rgb(32, 255, 0),
    Rgb(255, 127, 127), Rgb(135, 135, 0),   Rgb(0, 60, 160),    Rgb(224, 224, 224), Rgb(192, 192, 192),
    Rgb(160, 160, 160), Rgb(128, 128, 128), Rgb(96, 96, 96),    Rgb(64, 64, 64),    Rgb(191, 0, 63),
    Rgb(126, 222, 255), Rgb(255, 204, 204), Rgb(255, 126, 222), Rgb(255, 222, 126), Rgb(222, 255, 126),
    Rgb(126, 255, 222), Rgb(255, 255, 191), Rgb(255, 191, 255), Rgb(191, 255, 255), Rgb(255, 255, 222),
    Rgb(255, 222, 255), Rgb(222, 255, 255), Rgb(177, 222, 212), Rgb(177, 212, 222), Rgb(212, 177, 222),
    Rgb(212, 222, 177), Rgb(222, 177, 212), Rgb(222, 212, 177), Rgb(191, 241, 222), Rgb(191, 222, 241),
    Rgb(222, 241, 191), Rgb(222, 191, 241), Rgb(241, 222, 191), Rgb(241, 191, 222), Rgb(255, 150, 234),
    Rgb(150, 234, 255), Rgb(204, 204, 204), Rgb(200, 112, 0),   Rgb(222, 205, 0),   Rgb(222, 104, 32),
    Rgb(20, 130, 40),   Rgb(192, 0, 160),   Rgb(212, 40, 40),   Rgb(80, 132, 176),  Rgb(100, 160, 200),
    Rgb(20, 100, 20),
};

}  // namespace

int ColourNameString(int index) { return index >= 0 && index < kNamedColours ? kFirstColourNameString + index : 0; }

const std::array<ColourWord, kColourCount>& ColourTable::BuiltIn() { return kBuiltIn; }

ColourTable::ColourTable() { Reset(); }

void ColourTable::Reset() {
    entries_ = kBuiltIn;
    ComputeGreys();
}

ErrorCode ColourTable::Edit(int index, int red, int green, int blue) {
    for (int c : {red, green, blue})
        if (c < 0 || c > 255) return err::kFueraDeLimites;
    if (!ValidIndex(index) || index == kBlackIndex || index == kWhiteIndex) return err::kNoPuedoEditar;
    entries_[index] = Rgb(red, green, blue);
    ComputeGreys();
    return err::kOk;
}

void ColourTable::Load(const ColourWord* colours, int count) {
    // A count above 61 is clipped. A zero or negative count loads nothing, but the greys are still
    // recomputed.
    if (count > kColourCount) count = kColourCount;
    // The mask keeps only the red, green and blue bytes.
    for (int i = 0; i < count; ++i) entries_[i] = colours[i] & 0x00FFFFFFu;
    ComputeGreys();
}

void ColourTable::ComputeGreys() {
    // Greys of coloured entries stay light (180 to 255) so that a curve
    // printed in grey never hides the black axes.
    for (int i = 0; i < kColourCount; ++i) {
        int grey = 0;
        if (i == kBlackIndex) {
            grey = 0;
        } else if (i == kWhiteIndex) {
            grey = 255;
        } else {
            const ColourWord c = entries_[i];
            const Real luminance = 0.30L * RedOf(c) + 0.59L * GreenOf(c) + 0.11L * BlueOf(c);
            // Luminance runs from 0 to 255, and 0.29412 * 255 is about 75, so the grey runs from
            // 180 to 255. Pure red gives a luminance of 76.5 and a grey of int(22.5 + 180) = 202.
            grey = static_cast<int>(0.29412L * luminance + 180);
        }
        grey_[i] = static_cast<uint8_t>(grey);
        // For red, (255 - 202) * 32 / 75 = 1696 / 75 = 22; a grey of 180 gives 32.
        density_[i] = static_cast<uint8_t>(((255 - grey) * 32) / 75);
    }
    // These override the formula, which would give 0 and 255 greys a density of 108 and 0.
    density_[kBlackIndex] = 64;
    density_[kWhiteIndex] = 0;
}

ColourRoles::ColourRoles() {
    index.fill(kDefaultRoleIndex);
    titleString.fill(0);
    // Every role except the background starts with notification -1 and title string 0.
    notification.fill(-1);
    notification[kBackgroundRole] = 0;
}

ColourWord ColourOfIndex(const ColourTable& table, int index, const ColourContext& ctx, bool paletteAware) {
    // An index outside the table is drawn as black.
    if (!ColourTable::ValidIndex(index)) index = kBlackIndex;
    if (ctx.printing && !ctx.colourPrinter) {
        const int g = table.Grey(index);
        return Rgb(g, g, g);
    }
    // With paletteAware false, a palette device still gets the RGB value.
    if (ctx.paletteDevice && paletteAware) return kPaletteIndexMarker | static_cast<ColourWord>(index);
    return table.Entry(index);
}

ColourWord ColourOfRole(const ColourTable& table, const ColourRoles& roles, int role, const ColourContext& ctx,
                        bool paletteAware) {
    // A role outside 0 to 14 gives black.
    const int index = role >= 0 && role < kColourRoleCount ? roles.index[role] : kBlackIndex;
    return ColourOfIndex(table, index, ctx, paletteAware);
}

int LineColourIndex(int index, int backgroundIndex, bool printing) {
    if (printing || index != backgroundIndex) return index;
    // With a black background (0), index 0 becomes 1. With background 5, index 5 becomes 0.
    return index == kBlackIndex ? kWhiteIndex : kBlackIndex;
}

ColourWord LineColour(const ColourTable& table, const ColourRoles& roles, int index, const ColourContext& ctx) {
    return ColourOfIndex(table, LineColourIndex(index, roles.Background(), ctx.printing), ctx);
}

}  // namespace zv
