/*
 * Covers the colour picker window's geometry. It checks which cell holds each colour's swatch,
 * what a click at a pixel hits (a colour index, the current-colour row, or nothing) for a given
 * client size, and where the window opens on a given screen.
 */
#include <gtest/gtest.h>

#include "layers/ColourWindow.h"

namespace {

TEST(ColourWindow, SwatchesLieInSixColumnsBelowBlack) {
    struct Case {
        int colour;
        zv::ColourCell cell;
    };
    // Black sits alone at column 1, row 2. Colour n from 1 up lies at column (n-1)%6+1, row
    // (n-1)/6+3. For 60 that gives column 59%6+1 = 6 and row 59/6+3 = 12.
    const Case cases[] = {{0, {1, 2}}, {1, {1, 3}}, {6, {6, 3}}, {7, {1, 4}}, {60, {6, 12}}};
    for (const Case& c : cases) EXPECT_EQ(zv::SwatchCell(c.colour), c.cell) << c.colour;
}

TEST(ColourWindow, EverySwatchIsHitAtItsOwnCell) {
    // Clicking the centre of each colour's cell must return that colour, for every index in the
    // table.
    const int W = 400, H = 280;  // cells of 50 x 20 pixels
    for (int colour = 0; colour < zv::kColourCount; ++colour) {
        const zv::ColourCell cell = zv::SwatchCell(colour);
        const zv::ColourWindowHit hit = zv::HitColourWindow(cell.column * 50 + 25, cell.row * 20 + 10, W, H);
        EXPECT_EQ(hit.colourIndex, colour);
    }
}

TEST(ColourWindow, ClicksBesideTheSwatches) {
    struct Case {
        const char* name;
        int x, y;
        zv::ColourWindowHit hit;
    };
    // With 50-pixel columns, x 60 is column 1, which picks black even in rows 0 and 1. Row 1 (y 20
    // to 39) is the current-colour row, but only up to column 5, so x 310 (column 6) hits nothing.
    // Points outside the grid or the client area hit nothing as well.
    const Case cases[] = {
        {"left margin", 10, 100, {-1, false}},
        {"right of the grid", 360, 100, {-1, false}},
        {"below the grid", 100, 270, {-1, false}},
        {"column 1 above the grid picks black", 60, 5, {0, false}},
        {"current colour row", 160, 30, {-1, true}},
        {"column 1 of the current row picks black too", 60, 30, {0, true}},
        {"current row ends at column 5", 310, 30, {-1, false}},
        {"outside the client area", -5, 30, {-1, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(zv::HitColourWindow(c.x, c.y, 400, 280), c.hit) << c.name;
    // When the client area is too small to hold cells, every click returns the default hit.
    EXPECT_EQ(zv::HitColourWindow(1, 1, 5, 5), (zv::ColourWindowHit{})) << "a window too small for cells";
}

TEST(ColourWindow, OpensOnTheRightHalfOfTheScreen) {
    // For a 1920-pixel screen whose usable top is 42, the window opens at half the width (x 960),
    // 40 pixels below that top (y 82), 640 wide, 426 high and not maximised.
    const zv::WindowPlacement p = zv::ColourWindowPlacement(1920, 42);
    EXPECT_EQ(p, (zv::WindowPlacement{960, 82, 640, 426, false}));
}

}  // namespace
