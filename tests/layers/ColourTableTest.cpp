/*
 * Covers the colour table and how drawing colours are chosen. It checks how RGB components pack
 * into a ColourWord, the built-in entries with their name string numbers, grey levels and shading
 * densities, editing and loading entries, the defaults of window colour roles, and choosing a
 * drawing colour for screen, printer or palette devices. Most cases build a fresh ColourTable so
 * that an edit in one case cannot leak into the next. Each failure message carries the case name.
 */
#include <gtest/gtest.h>

#include <array>

#include "layers/ColourTable.h"

namespace {

using zv::ColourWord;
using zv::Rgb;

TEST(ColourWord, RedIsTheLowestByte) {
    // Worked packing: red 0x12 fills bits 0-7, green 0x34 bits 8-15 and blue 0x56 bits 16-23, with
    // the top byte zero. The three accessors undo this.
    EXPECT_EQ(Rgb(0x12, 0x34, 0x56), 0x00563412u);
    EXPECT_EQ(zv::RedOf(0x00563412u), 0x12);
    EXPECT_EQ(zv::GreenOf(0x00563412u), 0x34);
    EXPECT_EQ(zv::BlueOf(0x00563412u), 0x56);
}

TEST(ColourTable, BuiltInEntriesAndNames) {
    struct Case {
        const char* name;
        int index;
        ColourWord rgb;
        int nameString;
    };
    // In these samples the indices up to 24 use name string 30 plus the index (4 gives 34, 24
    // gives 54). Indices from 25 up to the last, 60, have no name and answer 0.
    const Case cases[] = {
        {"negro", 0, Rgb(0, 0, 0), 30},
        {"blanco", 1, Rgb(255, 255, 255), 31},
        {"rojo", 4, Rgb(255, 0, 0), 34},
        {"azul rey", 6, Rgb(0, 0, 255), 36},
        {"marron", 10, Rgb(160, 47, 0), 40},
        {"verde limon", 14, Rgb(32, 255, 0), 44},
        {"zafiro", 17, Rgb(0, 60, 160), 47},
        {"gris2 (new roles)", 19, Rgb(192, 192, 192), 49},
        {"borgona", 24, Rgb(191, 0, 63), 54},
        {"first unnamed", 25, Rgb(126, 222, 255), 0},
        {"unnamed 51", 51, Rgb(204, 204, 204), 0},
        {"last", 60, Rgb(20, 100, 20), 0},
    };
    const zv::ColourTable table;
    for (const Case& c : cases) {
        EXPECT_EQ(table.Entry(c.index), c.rgb) << c.name;
        EXPECT_EQ(zv::ColourNameString(c.index), c.nameString) << c.name;
    }
    // Indices outside 0..60 have no name string. Entry 61 reads as black instead of failing.
    EXPECT_EQ(zv::ColourNameString(-1), 0);
    EXPECT_EQ(zv::ColourNameString(61), 0);
    EXPECT_EQ(table.Entry(61), Rgb(0, 0, 0)) << "outside the table answers black";
}

TEST(ColourTable, GreyLevelsAndShadingDensities) {
    struct Case {
        const char* name;
        int index;
        int grey;
        int density;
    };
    // Across these samples the density falls as the grey rises: grey 0 gives 64, 188 gives 28, 198
    // gives 24, 202 gives 22, 245 gives 4 and 255 gives 0.
    const Case cases[] = {
        {"black is black, densest shading", 0, 0, 64}, {"white is white, no shading", 1, 255, 0},
        {"red prints as grey 202", 4, 202, 22},        {"blue", 6, 188, 28},
        {"light grey 18 stays light", 18, 245, 4},     {"dark grey 23 is still at least 180", 23, 198, 24},
    };
    const zv::ColourTable table;
    for (const Case& c : cases) {
        EXPECT_EQ(table.Grey(c.index), c.grey) << c.name;
        EXPECT_EQ(table.Density(c.index), c.density) << c.name;
    }
    // Every entry from index 2 on prints with a grey between 180 and 255. Only black, at index 0,
    // is darker.
    for (int i = 2; i < zv::kColourCount; ++i) {
        EXPECT_GE(table.Grey(i), 180) << i;
        EXPECT_LE(table.Grey(i), 255) << i;
    }
}

TEST(ColourTable, EditingChecksComponentsAndKeepsBlackAndWhite) {
    struct Case {
        const char* name;
        int index, r, g, b;
        zv::ErrorCode code;
    };
    // Edit returns an error code. An entry is changed only when the code is kOk. A component
    // outside 0..255 gives kFueraDeLimites, and indices 0 and 1 always refuse with kNoPuedoEditar.
    const Case cases[] = {
        {"ordinary entry", 4, 10, 20, 30, zv::err::kOk},
        {"component above 255", 4, 256, 0, 0, zv::err::kFueraDeLimites},
        {"negative component", 4, 0, -1, 0, zv::err::kFueraDeLimites},
        {"black is fixed", 0, 1, 1, 1, zv::err::kNoPuedoEditar},
        {"white is fixed", 1, 1, 1, 1, zv::err::kNoPuedoEditar},
    };
    for (const Case& c : cases) {
        zv::ColourTable table;
        const ColourWord before = table.Entry(c.index);
        EXPECT_EQ(table.Edit(c.index, c.r, c.g, c.b), c.code) << c.name;
        EXPECT_EQ(table.Entry(c.index), c.code == zv::err::kOk ? Rgb(c.r, c.g, c.b) : before) << c.name;
    }
    zv::ColourTable table;
    // Entry 4 is edited to pure blue, the same RGB as built-in entry 6. Their greys then match, so
    // Grey is taken from the current RGB rather than from a per-index table.
    ASSERT_EQ(table.Edit(4, 0, 0, 255), zv::err::kOk);
    EXPECT_EQ(table.Grey(4), table.Grey(6)) << "the grey follows an edited colour";
}

TEST(ColourTable, LoadTakesOnlyTheColourBytesOfTheGivenEntries) {
    zv::ColourTable table;
    // Load replaces only the given count of entries and keeps the low three bytes of each word.
    // Stored 0xFF000001 becomes 0x000001, and entry 2 keeps its built-in RGB(255, 0, 255).
    const std::array<ColourWord, 2> stored = {0xFF000001u, Rgb(1, 2, 3)};
    table.Load(stored.data(), 2);
    EXPECT_EQ(table.Entry(0), 0x000001u);
    EXPECT_EQ(table.Entry(1), Rgb(1, 2, 3));
    EXPECT_EQ(table.Entry(2), Rgb(255, 0, 255)) << "entries beyond the count keep their colours";
}

TEST(ColourRoles, NewWindowRolesPointAtGrey) {
    // In a new ColourRoles every role points at index 19 and has title string 0. Role 0 has
    // notification 0 and every other role has -1.
    const zv::ColourRoles roles;
    for (int r = 0; r < zv::kColourRoleCount; ++r) {
        EXPECT_EQ(roles.index[r], 19) << r;
        EXPECT_EQ(roles.titleString[r], 0) << r;
        EXPECT_EQ(roles.notification[r], r == 0 ? 0 : -1) << r;
    }
}

TEST(ColourForDrawing, DependsOnTheDevice) {
    struct Case {
        const char* name;
        zv::ColourContext ctx;
        bool paletteAware;
        ColourWord expected;
    };
    // Index 4 is red. A printing context without colour yields its grey, 202 in all three
    // components. A palette context yields kPaletteIndexMarker ORed with the index, but only when
    // the caller is palette-aware; otherwise it yields the RGB.
    const Case cases[] = {
        {"screen", {false, false, false}, true, Rgb(255, 0, 0)},
        {"printer without colour gives the grey", {true, false, false}, true, Rgb(202, 202, 202)},
        {"colour printer", {true, true, false}, true, Rgb(255, 0, 0)},
        {"palette screen gives the index", {false, false, true}, true, zv::kPaletteIndexMarker | 4u},
        {"palette screen, caller wants RGB", {false, false, true}, false, Rgb(255, 0, 0)},
    };
    const zv::ColourTable table;
    for (const Case& c : cases) EXPECT_EQ(zv::ColourOfIndex(table, 4, c.ctx, c.paletteAware), c.expected) << c.name;

    zv::ColourRoles roles;
    // ColourOfRole first maps the role to its table index, here 3 to 6, and then colours that
    // index. The result is blue.
    roles.index[3] = 6;
    EXPECT_EQ(zv::ColourOfRole(table, roles, 3, {}), Rgb(0, 0, 255));
}

TEST(ColourForDrawing, LinesNeverTakeTheBackgroundIndexOnScreen) {
    struct Case {
        const char* name;
        int index, background;
        bool printing;
        int expected;
    };
    // On screen, an index equal to the background index is swapped: white on white becomes black,
    // black on black becomes white, and any other match becomes black (0). When printing, the
    // index is kept.
    const Case cases[] = {
        {"other index untouched", 4, 19, false, 4},       {"background grey becomes black", 19, 19, false, 0},
        {"black on black becomes white", 0, 0, false, 1}, {"white on white becomes black", 1, 1, false, 0},
        {"printing keeps the index", 19, 19, true, 19},
    };
    for (const Case& c : cases) EXPECT_EQ(zv::LineColourIndex(c.index, c.background, c.printing), c.expected) << c.name;

    const zv::ColourTable table;
    zv::ColourRoles roles;
    // With the background role set to black, line index 0 is swapped to white before its RGB is
    // looked up.
    roles.index[zv::kBackgroundRole] = 0;
    EXPECT_EQ(zv::LineColour(table, roles, 0, {}), Rgb(255, 255, 255));
}

}  // namespace
