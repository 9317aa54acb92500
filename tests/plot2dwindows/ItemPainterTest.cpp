/*
 * Paints one CurveDrawing at a time into a blank 100 by 100 image with PaintCurveDrawing and
 * checks single pixels. The fixture wires a ColourTable and ColourRoles into ItemPaintColours and
 * points the background role at table entry 1, which the tests compare with white. Pen colour 24
 * is read back through Entry, so each check compares against whatever the table holds. A run is a
 * polyline of pixel points, and a marker is placed at its pixel with a size and a filled flag.
 */
#include "plot/windows/ItemPainter.h"

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Image.h"

namespace {

using namespace zv;

class ItemPainter : public ::testing::Test {
protected:
    // The application is made sure to exist before any DC is made. Only the background role is
    // set; the curve's colour comes from the pen's table index.
    void SetUp() override {
        platform::EnsureApplication();
        colours_.table = &table_;
        colours_.roles = &roles_;
        roles_.index[kBackgroundRole] = 1;  // white
    }

    // The DC lives in its own block, so it is gone before the image is returned and read.
    platform::Image Paint(const CurveDrawing& d) {
        platform::Image img(100, 100);
        {
            platform::DC dc(img);
            PaintCurveDrawing(dc, d, colours_);
        }
        return img;
    }

    platform::ColorRef Entry(int i) const { return static_cast<platform::ColorRef>(table_.Entry(i)); }

    ColourTable table_;
    ColourRoles roles_;
    ItemPaintColours colours_;
};

// filled defaults to true, so only the hollow cases pass it.
CurveMarker Marker(MarkerShape shape, int x, int y, int size, bool filled = true) {
    CurveMarker m;
    m.shape = shape;
    m.pixel = {x, y, true};
    m.sizePx = size;
    m.filled = filled;
    return m;
}

TEST_F(ItemPainter, AFilledEndCircleIsADiscOfTheItemColour) {
    CurveDrawing d;
    d.pen.colour = 24;
    d.markers.push_back(Marker(MarkerShape::Circle, 50, 50, 5));
    const platform::Image img = Paint(d);
    EXPECT_EQ(img.Pixel(50, 50), Entry(24));
    EXPECT_EQ(img.Pixel(53, 50), Entry(24));
    // A size-5 disc covers a pixel 3 away from its centre but not one 8 away.
    EXPECT_NE(img.Pixel(58, 50), Entry(24));
}

TEST_F(ItemPainter, AnOpenEndCircleIsHollowInTheBackground) {
    CurveDrawing d;
    d.pen.colour = 24;
    d.runs.push_back({0, {}, {{10, 50, true}, {90, 50, true}}});
    d.markers.push_back(Marker(MarkerShape::Circle, 50, 50, 6, false));
    const platform::Image img = Paint(d);
    // The hollow circle is filled with the background, which covers the run at its centre while
    // the run still shows at x = 20.
    EXPECT_EQ(img.Pixel(50, 50), platform::Rgb(255, 255, 255));  // the curve is covered inside
    EXPECT_EQ(img.Pixel(20, 50), Entry(24));
    EXPECT_EQ(img.Pixel(50, 44), Entry(24));  // the ring
}

TEST_F(ItemPainter, AnArrowOpensBehindItsTip) {
    CurveDrawing d;
    d.pen.colour = 24;
    CurveMarker m = Marker(MarkerShape::Arrow, 50, 50, 10);
    m.directionX = 1;  // pointing right
    d.markers.push_back(m);
    const platform::Image img = Paint(d);
    EXPECT_EQ(img.Pixel(50, 50), Entry(24));
    // Item-coloured pixels are counted in a box behind the tip (x 38 to 49) and in a box ahead of
    // it (x 52 to 64). The head must fill the first and leave the second empty.
    int behind = 0, ahead = 0;
    for (int y = 35; y <= 65; ++y) {
        for (int x = 38; x < 50; ++x) behind += img.Pixel(x, y) == Entry(24);
        for (int x = 52; x < 65; ++x) ahead += img.Pixel(x, y) == Entry(24);
    }
    EXPECT_GT(behind, 10);
    EXPECT_EQ(ahead, 0);
}

// Inside the head of an end arrow 12 pixels long pointing right with its tip
// at (50, 50): six pixels behind the tip the head is three pixels wide each side.
TEST_F(ItemPainter, EndArrowsAreFilledOrHollowByTheirSign) {
    struct Row {
        const char* name;
        bool filled;
        platform::ColorRef inside;
    };
    const Row rows[] = {{"PositiveIsFilled", true, Entry(24)}, {"NegativeIsHollow", false, platform::Rgb(255, 255, 255)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CurveDrawing d;
        d.pen.colour = 24;
        d.runs.push_back({0, {}, {{10, 50, true}, {50, 50, true}}});
        CurveMarker m = Marker(MarkerShape::EndArrow, 50, 50, 12, row.filled);
        m.directionX = 1;
        d.markers.push_back(m);
        const platform::Image img = Paint(d);
        // A hollow head paints its inside in the background, so the run under it disappears; a
        // filled head paints it in the item colour.
        EXPECT_EQ(img.Pixel(44, 50), row.inside);  // the curve runs under the head: hollow covers it
        EXPECT_EQ(img.Pixel(44, 49), row.inside);
        EXPECT_EQ(img.Pixel(50, 50), Entry(24));  // the outline
    }
}

TEST_F(ItemPainter, TheDirectionArrowIsDrawnWithTheItemsPen) {
    CurveDrawing d;
    d.pen.colour = 24;
    d.pen.width = 5;
    CurveMarker m = Marker(MarkerShape::DirectionArrow, 50, 50, 20);
    m.directionX = 1;
    d.markers.push_back(m);
    const platform::Image img = Paint(d);
    // A stroke of the V from the tip towards (30, 40): five pixels wide across it.
    int thick = 0;
    // The column at x = 40 crosses one stroke of the V; a 5-pixel pen should colour at least 4 of
    // its 15 pixels.
    for (int y = 38; y <= 52; ++y) thick += img.Pixel(40, y) == Entry(24);
    EXPECT_GE(thick, 4);
}

TEST_F(ItemPainter, NoPenDrawsNoRun) {
    CurveDrawing d;
    d.pen.colour = 24;
    // Pen style -1 leaves the run unpainted, so the pixel on its line keeps another colour.
    d.pen.style = -1;
    d.runs.push_back({0, {}, {{10, 50, true}, {90, 50, true}}});
    const platform::Image img = Paint(d);
    EXPECT_NE(img.Pixel(50, 50), Entry(24));
}

}  // namespace
