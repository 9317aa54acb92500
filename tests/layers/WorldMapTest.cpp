/*
 * Tests exercise WorldMap, which pairs a ViewRect with an ImageRect and converts between world
 * coordinates and pixels. WorldMap::Make returns an empty optional for an image smaller than two
 * by two or for an unusable view. For a valid view it fills in the derived fields. Pixel
 * conversions come in three forms: exact, clamped with an inside flag, and unshifted. The tests
 * also cover point visibility, rectangle conversion and clipping of lines for drawing.
 */
#include "layers/WorldMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/RealNear.h"

namespace {

using zv::ImageRect;
using zv::Real;
using zv::ViewRect;
using zv::WorldMap;
using zv::WorldPoint;
using zv::test::NearReal;

// Sets only the corners; Make derives the centre, half extents and aspect.
ViewRect Corners(Real xMin, Real xMax, Real yMin, Real yMax) {
    ViewRect v;
    v.xMin = xMin;
    v.xMax = xMax;
    v.yMin = yMin;
    v.yMax = yMax;
    v.cornersMode = true;
    return v;
}

// x from 0 to 10 on 11 columns and y from 0 to 10 on 11 rows: one unit per
// pixel, so offsets read directly as pixels.
WorldMap UnitMap(int32_t left = 0, int32_t top = 0) {
    // Dereferences without a check, which relies on Make accepting this view and size.
    return *WorldMap::Make(Corners(0, 10, 0, 10), ImageRect{left, top, 11, 11});
}

TEST(WorldMap, NewWindowShowsMinusFiveToFiveWithEqualScales) {
    const WorldMap m = *WorldMap::Make(ViewRect{}, ImageRect{0, 0, 401, 301});
    EXPECT_TRUE(NearReal(m.View().xMin, -5, 1e-18L));
    EXPECT_TRUE(NearReal(m.View().xMax, 5, 1e-18L));
    EXPECT_TRUE(NearReal(m.PixelSizeX(), 0.025L, 1e-18L));
    // Height follows the width in centre mode: 301 rows at (almost) the same scale.
    EXPECT_TRUE(NearReal(m.View().halfHeight, 5 * 301.0L / 401.0L, 1e-18L));
    EXPECT_EQ(m.PixelX(-5).pixel, 0);
    // -5 lands on column 0 and 5 on column 400, the last of 401.
    EXPECT_EQ(m.PixelX(5).pixel, 400);
}

TEST(WorldMap, CornersModeDerivesCentreAndAspect) {
    const WorldMap m = *WorldMap::Make(Corners(-1, 1, -10, 10), ImageRect{0, 0, 201, 201});
    // Aspect is half height over half width, 10 / 1 = 10, so on a square image one pixel covers
    // ten times more world units vertically than horizontally.
    EXPECT_TRUE(NearReal(m.View().aspect, 10, 1e-17L));
    EXPECT_TRUE(NearReal(m.View().halfHeight, 10, 1e-17L));
    EXPECT_TRUE(NearReal(m.View().centreX, 0, 1e-17L));
    EXPECT_TRUE(NearReal(m.PixelSizeY() / m.PixelSizeX(), 10, 1e-15L));
}

TEST(WorldMap, PixelAndWorldRoundTrip) {
    const WorldMap m = *WorldMap::Make(Corners(-3.7L, 12.1L, -0.5L, 0.25L), ImageRect{17, 9, 640, 480});
    for (const Real x : {-3.7L, -1.0L, 0.0L, 3.14159L, 12.1L}) {
        for (const Real y : {-0.5L, 0.0L, 0.1L, 0.25L}) {
            // The exact forms keep fractions of a pixel, so converting back agrees to 1e-15; the
            // integer forms are checked separately, from whole pixels.
            const WorldPoint back = m.ToWorld(m.PixelXExact(x), m.PixelYExact(y));
            EXPECT_TRUE(NearReal(back.x, x, 1e-15L));
            EXPECT_TRUE(NearReal(back.y, y, 1e-15L));
        }
    }
    for (int px = 17; px < 17 + 640; px += 53) {
        EXPECT_EQ(m.PixelX(m.ToWorld(px, 9).x).pixel, px) << "column " << px;
    }
    for (int py = 9; py < 9 + 480; py += 41) {
        EXPECT_EQ(m.PixelY(m.ToWorld(17, py).y).pixel, py) << "row " << py;
    }
}

TEST(WorldMap, ClampedConversionsRoundHalvesDownAndMarkOutside) {
    struct Row {
        const char* name;
        Real x;
        int32_t pixel;
        bool inside;
        int32_t unshifted;
    };
    // Image starts at column 100; one unit per pixel.
    const Row rows[] = {
        {"first column", 0, 100, true, 100},
        {"exactly halfway rounds down", 2.5L, 102, true, 102},
        {"just past halfway rounds up", 2.51L, 103, true, 103},
        {"last column", 10, 110, true, 110},
        {"the one-pixel margin is still inside", 11, 111, true, 111},
        {"beyond the image", 11.01L, 112, false, 12},
        {"before the image", -0.01L, 99, false, -1},
        {"far beyond", 1e30L, 112, false, 12},
        {"not a number", std::numeric_limits<Real>::quiet_NaN(), 99, false, -1},
    };
    // With the image starting at column 100 and one unit per pixel, x = 2.5 gives 102 because
    // halves round down, while 2.51 gives 103. Column 111, one past the last, still counts as
    // inside; anything further is clamped to 112 or 99 and flagged outside, and NaN goes low. The
    // unshifted form drops the 100 and clamps to -1 or 12.
    const WorldMap m = UnitMap(100, 0);
    for (const Row& r : rows) {
        const zv::PixelCoord c = m.PixelX(r.x);
        EXPECT_EQ(c.pixel, r.pixel) << r.name;
        EXPECT_EQ(c.inside, r.inside) << r.name;
        EXPECT_EQ(m.PixelXUnshifted(r.x), r.unshifted) << r.name;
    }
}

TEST(WorldMap, VerticalAxisGrowsUpward) {
    const WorldMap m = UnitMap(0, 50);
    // Row 50, the top, holds y = 10; y = 0 lies ten rows lower, at 60.
    EXPECT_EQ(m.PixelY(10).pixel, 50);
    EXPECT_EQ(m.PixelY(0).pixel, 60);
    EXPECT_EQ(m.PixelY(7.5L).pixel, 52);  // 2.5 rows below the top, halves down
    EXPECT_EQ(m.PixelY(20).pixel, 49);
    EXPECT_FALSE(m.PixelY(20).inside);
    // y = -5 would lie 15 rows below the top, but the unshifted form clamps it to 12.
    EXPECT_EQ(m.PixelYUnshifted(-5), 12);
}

TEST(WorldMap, PointIsVisibleOnlyWhenBothCoordinatesAre) {
    const WorldMap m = UnitMap();
    EXPECT_TRUE(m.ToPixel({3, 4}).visible);
    EXPECT_FALSE(m.ToPixel({3, 40}).visible);
    EXPECT_FALSE(m.ToPixel({-3, 4}).visible);
    // Contains includes the bounds but nothing past them.
    EXPECT_TRUE(m.Contains({0, 10}));  // bounds included
    EXPECT_FALSE(m.Contains({0, 10.0001L}));
}

TEST(WorldMap, RectangleIsLimitedToTheImage) {
    const WorldMap m = UnitMap(5, 7);
    // x from 0 to 4 maps to columns 5 to 9, and y = 3 maps to row 7 + 7 = 14; the part below the
    // view clamps to 18, which is the top plus the height of 11.
    const zv::PixelRect r = m.RectToPixels({-100, -100}, {4, 3});
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.right, 9);
    EXPECT_EQ(r.top, 14);
    EXPECT_EQ(r.bottom, 18);
    const zv::PixelRect all = m.RectToPixels({-100, -100}, {100, 100});
    // Corners far outside clamp to left 5, right 5 + 11 = 16, top 7 and bottom 18.
    EXPECT_EQ(all.left, 5);
    EXPECT_EQ(all.right, 16);
    EXPECT_EQ(all.top, 7);
    EXPECT_EQ(all.bottom, 18);
}

TEST(WorldMap, RefusesImagesBelowTwoByTwoAndUnusableViews) {
    struct Row {
        const char* name;
        ViewRect view;
        ImageRect image;
    };
    ViewRect zeroWidth;
    zeroWidth.halfWidth = 0;
    ViewRect infinite;
    infinite.halfWidth = std::numeric_limits<Real>::infinity();
    ViewRect tiny;
    // Half of the SMALL limit is still positive, yet it is refused.
    tiny.halfWidth = zv::NumericLimits().small / 2;
    ViewRect flatAspect;
    flatAspect.aspect = 0;
    const Row rows[] = {
        {"one column", ViewRect{}, {0, 0, 1, 100}},
        {"one row", ViewRect{}, {0, 0, 100, 1}},
        {"no area", ViewRect{}, {0, 0, 0, 0}},
        {"zero width", zeroWidth, {0, 0, 100, 100}},
        {"infinite width", infinite, {0, 0, 100, 100}},
        {"half width below SMALL", tiny, {0, 0, 100, 100}},
        {"zero aspect", flatAspect, {0, 0, 100, 100}},
        {"corners in the wrong order", Corners(1, -1, 0, 1), {0, 0, 100, 100}},
        {"corners that overflow", Corners(-1e4932L, 1e4932L, 0, 1), {0, 0, 100, 100}},
    };
    for (const Row& r : rows) EXPECT_FALSE(WorldMap::Make(r.view, r.image).has_value()) << r.name;
    // A 2 by 2 image with the default view is the smallest accepted.
    EXPECT_TRUE(WorldMap::Make(ViewRect{}, {0, 0, 2, 2}).has_value());
}

TEST(WorldMap, ClippingForDrawingStopsOnePixelInsideTheBorder) {
    const WorldMap m = UnitMap();
    WorldPoint p{5, 5};
    WorldPoint q{500, 5};
    // The line leaves through the right edge at x = 10 and is cut back to x = 9, one pixel inside
    // the border.
    ASSERT_TRUE(m.ClipForDrawing(p, q));
    EXPECT_TRUE(NearReal(q.x, 9, 1e-15L));
    EXPECT_EQ(m.PixelX(q.x).pixel, 9);

    // Both ends inside, bounds included: drawn as it is.
    WorldPoint a{0, 0};
    WorldPoint b{10, 10};
    ASSERT_TRUE(m.ClipForDrawing(a, b));
    EXPECT_EQ(b.x, 10);

    WorldPoint c{-50, 20};
    WorldPoint d{50, 20};
    // A horizontal line at y = 20 lies wholly above the view, so ClipForDrawing returns false.
    EXPECT_FALSE(m.ClipForDrawing(c, d));
}

}  // namespace
