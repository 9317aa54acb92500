// The arithmetic of the mouse modes: stored modes, drag boxes, the place and
// text of the coordinate read-out, and the zoom about the cursor.
#include <gtest/gtest.h>

#include "plot/MouseGeometry.h"

namespace {

using namespace zv;

// Each row expects 121 and 129 to open and be remembered unchanged. 122, 126 and the out-of-range
// 119 and 130 all open as 125, and of these only 122 is also remembered as 125; the rest are
// remembered as stored.
TEST(MouseGeometry, ModesReadFromFiles) {
    struct Case {
        const char* name;
        int16_t stored, opened, remembered;
    };
    const Case cases[] = {
        {"box zoom kept", 121, 121, 121},          {"evaluated text kept", 129, 129, 129},
        {"trajectories need a dialog", 122, 125, 125}, {"polynomial needs an edited one", 126, 125, 126},
        {"below the range", 119, 125, 119},        {"above the range", 130, 125, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenedMouseMode(c.stored), c.opened);
        EXPECT_EQ(RememberedMouseMode(c.stored), c.remembered);
    }
    // A stored factor of 0 is replaced by 0.1, while a nonzero factor such as 0.5 passes through.
    EXPECT_EQ(RepairedRecentreFactor(0), 0.1L);
    EXPECT_EQ(RepairedRecentreFactor(0.5L), 0.5L);
}

// OrderedBox sorts the two corners so either drag direction gives the same box. It returns nothing
// when the width or the height is zero.
TEST(MouseGeometry, DragBoxIsOrderedAndNeedsAnArea) {
    const std::optional<PixelBox> forward = OrderedBox(10, 20, 110, 80);
    const std::optional<PixelBox> backward = OrderedBox(110, 80, 10, 20);
    ASSERT_TRUE(forward && backward);
    EXPECT_EQ(forward->left, 10);
    EXPECT_EQ(forward->top, 20);
    EXPECT_EQ(forward->right, 110);
    EXPECT_EQ(forward->bottom, 80);
    EXPECT_EQ(backward->left, forward->left);
    EXPECT_EQ(backward->bottom, forward->bottom);
    EXPECT_FALSE(OrderedBox(5, 5, 5, 5));     // a click
    EXPECT_FALSE(OrderedBox(5, 5, 50, 5));    // no height
    EXPECT_FALSE(OrderedBox(5, 5, 5, 50));    // no width
}

// Traced: the text is centred on the cursor, so x is px - 30, e.g. 200 gives 170. A right end up
// to exactly 400 is kept, so 370 gives 340. Past it, as with 371, x becomes 400 - 60 - 4 = 336. A
// negative x, such as 10 - 30, becomes 4. y stays at py from 19 on; at 18 it drops one 15-pixel
// line to 33.
TEST(MouseGeometry, ReadoutPlacement) {
    struct Case {
        const char* name;
        int px, py;
        int x, y;
    };
    // A text of 60 x 10 pixels in a client 400 pixels wide; a line is 15.
    const Case cases[] = {
        {"centred above the cursor", 200, 100, 170, 100},
        {"shifted left near the right edge", 390, 100, 336, 100},
        {"ends 4 pixels before the edge at the limit", 371, 100, 336, 100},
        {"exactly fits at the right edge", 370, 100, 340, 100},
        {"kept 4 pixels in at the left edge", 10, 100, 4, 100},
        {"below the cursor near the top", 200, 18, 170, 33},
        {"above the cursor just below the limit", 200, 19, 170, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments are cursor x and y, text width and height, and client width.
        const ReadoutCorner r = PlaceReadout(c.px, c.py, 60, 10, 400);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
    }
}

TEST(MouseGeometry, ReadoutTextUsesTheNumberFormat) {
    NumberFormat f;
    f.decimals = 2;
    f.width = 6;
    // Complex mode pads the imaginary part to the width and writes its sign apart, so -2.25
    // becomes " -   2.25i".
    EXPECT_EQ(ReadoutText(1.5L, -2.25L, f, false), "(  1.50, -2.25)");
    EXPECT_EQ(ReadoutText(1.5L, -2.25L, f, true), "  1.50 -   2.25i");
    // A zero imaginary part is still written, with a plus sign.
    EXPECT_EQ(ReadoutText(1.5L, 0, f, true), "  1.50 +   0.00i");
}

TEST(MouseGeometry, ZoomAboutKeepsThePointInPlace) {
    ViewRect v;
    v.centreX = 1;
    v.centreY = 2;
    v.halfWidth = 4;
    v.halfHeight = 3;
    const WorldPoint p{3, -1};
    // Traced: the half sizes halve to 2 and 1.5. p lies (3 - 1) / 4 = 0.5 of a half width right of
    // centre, so the new centreX is 3 - 0.5 * 2 = 2. It lies (-1 - 2) / 3 = -1 of a half height,
    // so centreY is -1 + 1.5 = 0.5.
    const ZoomAboutResult r = ZoomAbout(v, p, 0.5L);
    EXPECT_EQ(r.halfWidth, 2);
    EXPECT_EQ(r.halfHeight, 1.5L);
    // p sat at a fraction of the half sizes from the centre; it still does.
    EXPECT_EQ((p.x - r.centreX) / r.halfWidth, (p.x - v.centreX) / v.halfWidth);
    EXPECT_EQ((p.y - r.centreY) / r.halfHeight, (p.y - v.centreY) / v.halfHeight);
}

}  // namespace
