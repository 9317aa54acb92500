/*
 * Tests paint axes and grids with PlanAxes, ChooseAxesPens and PaintAxes onto a white picture of
 * the default view, then count coloured pixels to see where lines fall. Axes and labels share one
 * colour and the grid has another, both distinct from white. The ImagePair test checks its
 * caching: the base is redrawn only for a new size or after InvalidateBase, and the overlays are
 * redrawn after InvalidateOverlays or whenever the base is.
 */
#include "layers/windows/AxesPainter.h"

#include <gtest/gtest.h>

#include "layers/windows/ImagePair.h"
#include "platform/Application.h"

namespace {

using namespace zv;
using platform::Rgb;

constexpr platform::ColorRef kWhite = Rgb(255, 255, 255);
constexpr platform::ColorRef kAxis = Rgb(0, 0, 200);
constexpr platform::ColorRef kGrid = Rgb(0, 180, 0);

struct Picture {
    platform::Image image;
    WorldMap map;
};

// Paints the settings' axes and grid on a white 201 x 161 picture of the
// default view.
Picture Paint(AxesSettings s) {
    // The platform layer is set up before any image or DC is made.
    platform::EnsureApplication();
    // The image and the map share the 201 by 161 size, so map pixels index the image directly.
    Picture p{platform::Image(201, 161, kWhite), *WorldMap::Make(ViewRect{}, ImageRect{0, 0, 201, 161})};
    const AxesPlan plan = PlanAxes(s, p.map);
    AxesPaintStyle style;
    style.axisColour = kAxis;
    style.gridColour = kGrid;
    style.labelColour = kAxis;
    style.labelFont = platform::MakeLogFont(10, "Sans");
    style.nameFont = style.labelFont;
    style.pens = ChooseAxesPens(s, false, false, 1);
    platform::DC dc(p.image);
    PaintAxes(dc, plan, p.map, style);
    return p;
}

int CountRow(const platform::Image& img, int y, platform::ColorRef c) {
    int n = 0;
    for (int x = 0; x < img.Width(); ++x) n += img.Pixel(x, y) == c;
    return n;
}

int CountColumn(const platform::Image& img, int x, platform::ColorRef c) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y) n += img.Pixel(x, y) == c;
    return n;
}

int CountAll(const platform::Image& img, platform::ColorRef c) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y) n += CountRow(img, y, c);
    return n;
}

TEST(AxesPainter, AxesRunAlongTheRowAndColumnOfTheOrigin) {
    AxesSettings s;
    s.axesShown = true;
    s.gridFlags = 0;
    const Picture p = Paint(s);
    const int row = p.map.PixelY(0).pixel;
    const int column = p.map.PixelX(0).pixel;
    // The checks allow for a few pixels of the axis row or column not being axis-coloured: at
    // least 195 of 201 and 155 of 161.
    EXPECT_GE(CountRow(p.image, row, kAxis), 195);
    EXPECT_GE(CountColumn(p.image, column, kAxis), 155);
    EXPECT_EQ(CountAll(p.image, kGrid), 0);
    // A tick at x = 1 crosses the axis row.
    const int tick = p.map.PixelX(1).pixel;
    // A tick reaches tickSize / 2 above and below the axis row.
    EXPECT_EQ(p.image.Pixel(tick, row - s.tickSize / 2), kAxis);
    EXPECT_EQ(p.image.Pixel(tick, row + s.tickSize / 2), kAxis);
}

TEST(AxesPainter, RectangularGridLinesLieAtTheTicks) {
    AxesSettings s;
    s.axesShown = false;
    s.gridFlags = 31;
    const Picture p = Paint(s);
    EXPECT_EQ(CountAll(p.image, kAxis), 0);
    for (int k : {-4, -1, 2, 4}) {
        SCOPED_TRACE(k);
        EXPECT_GT(CountColumn(p.image, p.map.PixelX(k).pixel, kGrid), 150);
        EXPECT_GT(CountRow(p.image, p.map.PixelY(k).pixel, kGrid), 190);
    }
    // Midway between grid lines the picture stays white.
    EXPECT_EQ(p.image.Pixel(p.map.PixelX(0.5L).pixel, p.map.PixelY(0.5L).pixel), kWhite);
}

TEST(AxesPainter, OnlyTheFirstQuadrantIsGridded) {
    AxesSettings s;
    s.gridFlags = gridflag::kRectangular | gridflag::kQuadrantI;
    const Picture p = Paint(s);
    const int column = p.map.PixelX(2).pixel;
    // Three rows below y = 3 at x = 2 is still in the first quadrant and gridded; at y = -3 the
    // same column stays white.
    EXPECT_EQ(p.image.Pixel(column, p.map.PixelY(3).pixel + 3), kGrid);
    EXPECT_EQ(p.image.Pixel(column, p.map.PixelY(-3).pixel), kWhite);
}

TEST(AxesPainter, NothingIsDrawnWhenNothingIsShown) {
    AxesSettings s;
    s.gridFlags = 0;
    const Picture p = Paint(s);
    // All 201 × 161 = 32361 pixels stay white.
    EXPECT_EQ(CountAll(p.image, kWhite), 201 * 161);
}

TEST(ImagePair, PaintsTheBaseOnceAndTheOverlaysWhenAsked) {
    platform::EnsureApplication();
    ImagePair pair;
    int baseDraws = 0;
    int overlayDraws = 0;
    const auto base = [&](platform::DC& dc) {
        ++baseDraws;
        dc.FillRect({0, 0, dc.Width(), dc.Height()}, Rgb(10, 20, 30));
    };
    const auto overlay = [&](platform::DC& dc) {
        ++overlayDraws;
        dc.SetPixel(1, 1, Rgb(200, 0, 0));
    };
    platform::Image screen(20, 10);
    platform::DC dc(screen);
    // A second paint at the same size reuses both cached layers, so neither callback runs again.
    pair.Paint(dc, 20, 10, base, overlay);
    pair.Paint(dc, 20, 10, base, overlay);
    EXPECT_EQ(baseDraws, 1);
    EXPECT_EQ(overlayDraws, 1);
    EXPECT_EQ(screen.Pixel(1, 1), Rgb(200, 0, 0));
    EXPECT_EQ(screen.Pixel(5, 5), Rgb(10, 20, 30));
    // The overlays alone are redrawn over the kept base.
    pair.InvalidateOverlays();
    pair.Paint(dc, 20, 10, base, overlay);
    EXPECT_EQ(baseDraws, 1);
    EXPECT_EQ(overlayDraws, 2);
    // The overlay does not reach the kept base, whose pixel (1, 1) still holds the base colour.
    EXPECT_EQ(pair.Base().Pixel(1, 1), Rgb(10, 20, 30));
    // A new size redraws both.
    pair.Paint(dc, 12, 8, base, overlay);
    EXPECT_EQ(baseDraws, 2);
    EXPECT_EQ(pair.Base().Width(), 12);
    pair.InvalidateBase();
    pair.Paint(dc, 12, 8, base, overlay);
    EXPECT_EQ(baseDraws, 3);
    // Each base redraw also redraws the overlays, so the last two paints bring the overlay count
    // to 4.
    EXPECT_EQ(overlayDraws, 4);
}

}  // namespace
