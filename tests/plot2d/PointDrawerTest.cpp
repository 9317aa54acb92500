// Points and number lists: the disc, its fill, the projections and the arc.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "plot/CompileItem.h"
#include "plot2d/PointDrawer.h"
#include "support/SquareMap.h"

namespace zv {
namespace {

// Same 101 x 101 square map as the other drawer tests: 10 pixels per unit with the origin at pixel
// (50, 50), so world (1, 2) lands on pixel (60, 30).
WorldMap Map() { return testsupport::SquareMap(101); }

// Builds a kind 209 item from two coordinate texts in slots 0 and 1 and compiles it with the
// caller's translator. With polar set, the texts are read as radius and angle, so ("4", "pi/2")
// sits at (0, 4). A failed compile only marks the test failed; the item is still returned.
PlotItem Point(FormulaTranslator& ft, const char* a, const char* b, bool polar = false) {
    PlotItem p = MakeDefaultItem(209);
    p.texts[0] = a;
    p.texts[1] = b;
    p.PolarForm() = polar ? 1 : 0;
    EXPECT_EQ(CompileItem(p, ft), err::kOk);
    return p;
}

TEST(PointDrawer, TheDiscFollowsTheMarkerRuleAndTheFillStyle) {
    struct Row {
        const char* name;
        int16_t penWidth;
        int32_t deviceWidth;
        int16_t style;
        int32_t radius;
        bool filled;
    };
    // The expected radius follows pen width and device width: pen 3 on a 1024 device stays 3, and
    // pen 4 on a 512 device gives 2. Style 0 fills the disc and style 1 leaves it hollow.
    const Row rows[] = {
        {"solid 3 on 1024", 3, 1024, 0, 3, true},
        {"circulo 3 on 1024", 3, 1024, 1, 3, false},
        {"size 4 on a 512 device halves", 4, 512, 0, 2, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh translator per row, so no compiled state carries over from one row to the next.
        FormulaTranslator ft;
        PlotItem p = Point(ft, "1", "2");
        p.penWidth = r.penWidth;
        p.lineStyle = r.style;
        CurveOptions o;
        o.deviceWidthPx = r.deviceWidth;
        const CurveDrawing d = DrawPointItem(p, ft, Map(), o);
        ASSERT_EQ(d.markers.size(), 1u);
        EXPECT_EQ(d.markers[0].shape, MarkerShape::Circle);
        EXPECT_EQ(d.markers[0].pixel.x, 60);
        EXPECT_EQ(d.markers[0].pixel.y, 30);
        EXPECT_EQ(d.markers[0].sizePx, r.radius);
        EXPECT_EQ(d.markers[0].filled, r.filled);
        // Neither components nor an arc are asked for, so only the marker is produced.
        EXPECT_TRUE(d.runs.empty());
        EXPECT_TRUE(d.web.empty());
    }
}

TEST(PointDrawer, ComponentsReachBothAxesDottedWhenAsked) {
    FormulaTranslator ft;
    PlotItem p = Point(ft, "2", "-3");
    p.ShowComponents() = 1;
    p.ComponentsDotted() = 1;
    const CurveDrawing d = DrawPointItem(p, ft, Map());
    ASSERT_EQ(d.runs.size(), 2u);
    // Both projection runs share one pen, and style 1 is the dotted one.
    EXPECT_EQ(d.pen.style, 1);
    // One to (2, 0) on the x axis, one to (0, -3) on the y axis.
    EXPECT_EQ(d.runs[0].world[1].x, 2);
    EXPECT_EQ(d.runs[0].world[1].y, 0);
    EXPECT_EQ(d.runs[1].world[1].x, 0);
    EXPECT_EQ(d.runs[1].world[1].y, -3);

    p.ComponentsDotted() = 0;
    EXPECT_EQ(DrawPointItem(p, ft, Map()).pen.style, 0);
}

TEST(PointDrawer, APolarPointSitsAtItsAngleAndItsArcRunsFromTheXAxis) {
    FormulaTranslator ft;
    PlotItem p = Point(ft, "4", "pi/2", true);
    p.ShowArc() = 1;   // "mostrar arco"
    p.ArcDotted() = 1; // the arc dotted
    const CurveDrawing d = DrawPointItem(p, ft, Map());
    ASSERT_EQ(d.markers.size(), 1u);
    // cos(pi/2) is not exactly zero in floating point, hence the tolerance.
    EXPECT_NEAR(static_cast<double>(d.markers[0].at.x), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.markers[0].at.y), 4, 1e-12);
    ASSERT_FALSE(d.web.empty());
    EXPECT_EQ(d.webPen.style, 1);
    // The arc starts at (4, 0), 40 pixels right of the origin pixel, and ends at (0, 4), 40 pixels
    // above it.
    EXPECT_EQ(d.web.front().from.x, 90);  // (4, 0)
    EXPECT_EQ(d.web.front().from.y, 50);
    EXPECT_EQ(d.web.back().to.x, 50);     // (0, 4)
    EXPECT_EQ(d.web.back().to.y, 10);
    // Every chord stays on the circle of radius 4 (40 pixels).
    for (const WebSegment& s : d.web)
        EXPECT_NEAR(std::hypot(s.to.x - 50, s.to.y - 50), 40, 1.5);
}

TEST(PointDrawer, UndefinedOrOutsidePointsDrawNoDisc) {
    FormulaTranslator ft;
    // sqrt(-1) has no real value, so the point is undefined.
    PlotItem undefined = Point(ft, "sqrt(-1)", "1");
    EXPECT_TRUE(DrawPointItem(undefined, ft, Map()).markers.empty());
    // x = 9 lies beyond the view's right edge at 5.
    PlotItem outside = Point(ft, "9", "1");
    outside.ShowComponents() = 1;
    const CurveDrawing d = DrawPointItem(outside, ft, Map());
    EXPECT_TRUE(d.markers.empty());
    // Its projection onto the x axis lies outside too; the one to the y axis crosses the view.
    ASSERT_EQ(d.runs.size(), 1u);
    EXPECT_EQ(d.runs[0].world[1].x, 0);
}

TEST(NumberListDrawer, OneDiscPerNumberInsideTheRange) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(215);
    p.ListLetter() = 'X';
    ASSERT_EQ(ft.ParseFormula("x", p.trees[0]), err::kOk);
    ASSERT_EQ(ft.ParseFormula("x*x", p.trees[1]), err::kOk);
    p.reals = {-2, 1, 2, 3};
    p.ListCount() = 4;
    // Only 1 and 2 of the listed numbers fall in [-1, 2.5], so there are two discs, with y = x*x =
    // 1 and 4.
    p.ListFrom() = -1;
    p.ListTo() = 2.5L;
    // The list letter's slot is set to 7 beforehand, so the last check can show that drawing gives
    // it back.
    ft.SetVariable('X' - op::kAt, 7);
    const CurveDrawing d = DrawNumberListItem(p, ft, Map());
    ASSERT_EQ(d.markers.size(), 2u);
    EXPECT_EQ(d.markers[0].at.y, 1);
    EXPECT_EQ(d.markers[1].at.y, 4);
    EXPECT_EQ(ft.Store().slots['X' - op::kAt].re, 7);  // the letter is given back
}

}  // namespace
}  // namespace zv
