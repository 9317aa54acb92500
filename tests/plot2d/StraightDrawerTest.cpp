// Segments and lines: clipped pieces, arrows, and what they store back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "plot/CompileItem.h"
#include "plot2d/StraightDrawer.h"
#include "support/SquareMap.h"

namespace zv {
namespace {

// Same square map: 10 pixels per unit, with the origin at pixel (50, 50).
WorldMap Map() { return testsupport::SquareMap(101); }

// Compiles an item of the given kind from four texts; a failed compile only fails the test.
PlotItem Compiled(FormulaTranslator& ft, int16_t kind, std::array<const char*, 4> texts) {
    PlotItem p = MakeDefaultItem(kind);
    for (int s = 0; s < 4; ++s) p.texts[s] = texts[s];
    EXPECT_EQ(CompileItem(p, ft), err::kOk);
    return p;
}

TEST(SegmentDrawer, InsideWithArrowsAndStoredBox) {
    FormulaTranslator ft;
    // A segment from (-1.5, 3) to (3.5, 1).
    PlotItem p = Compiled(ft, 205, {"-1.5", "3.0", "3.5", "1.0"});
    // 3 asks for arrows at both ends, hence two markers below.
    p.SegmentArrows() = 3;
    const CurveDrawing d = DrawSegmentItem(p, ft, Map());
    EXPECT_EQ(p.lower, 0);  // drawing alone leaves the item as it was
    LayoutSegmentItem(p, ft);
    ASSERT_EQ(d.runs.size(), 1u);
    // (-1.5, 3) maps to (50 - 15, 50 - 30) = (35, 20), and (3.5, 1) maps to (85, 40).
    EXPECT_EQ(d.runs[0].pixels[0].x, 35);
    EXPECT_EQ(d.runs[0].pixels[0].y, 20);
    EXPECT_EQ(d.runs[0].pixels[1].x, 85);
    EXPECT_EQ(d.runs[0].pixels[1].y, 40);
    // Layout stores the bounding box: x from -1.5 to 3.5 in lower and upper, y from 1 to 3 in
    // lower2 and upper2.
    EXPECT_EQ(p.lower, -1.5L);
    EXPECT_EQ(p.lower2, 1);
    EXPECT_EQ(p.upper, 3.5L);
    EXPECT_EQ(p.upper2, 3);
    EXPECT_EQ(p.NotVertical(), 1);
    ASSERT_EQ(d.markers.size(), 2u);
    EXPECT_EQ(d.markers[0].sizePx, 10);
    EXPECT_LT(d.markers[0].directionX, 0);  // the first arrow points away from the second end
    EXPECT_GT(d.markers[1].directionX, 0);
}

TEST(SegmentDrawer, ClippedAtTheViewAndPolarEnds) {
    FormulaTranslator ft;
    // The segment runs to x = 20, far past the right edge at 5, so it is cut just inside that
    // edge.
    PlotItem p = Compiled(ft, 205, {"0", "0", "20", "0"});
    p.SegmentArrows() = 2;  // an arrow at an end outside the view is not drawn
    const CurveDrawing d = DrawSegmentItem(p, ft, Map());
    ASSERT_EQ(d.runs.size(), 1u);
    EXPECT_LT(d.runs[0].world[1].x, 5);
    EXPECT_GT(d.runs[0].world[1].x, 4.8L);
    EXPECT_TRUE(d.markers.empty());

    // The polar ends (2, pi/2) and (2, pi) are (0, 2) and (-2, 0); the tolerance allows for cos
    // and sin not giving exact zeros.
    PlotItem q = Compiled(ft, 205, {"2", "pi/2", "2", "pi"});
    q.PolarForm() = 1;
    const CurveDrawing e = DrawSegmentItem(q, ft, Map());
    ASSERT_EQ(e.runs.size(), 1u);
    EXPECT_NEAR(static_cast<double>(e.runs[0].world[0].y), 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(e.runs[0].world[1].x), -2, 1e-15);
}

TEST(SegmentDrawer, UndefinedEndDrawsNothing) {
    FormulaTranslator ft;
    PlotItem p = Compiled(ft, 205, {"sqrt(-1)", "0", "1", "1"});
    EXPECT_TRUE(DrawSegmentItem(p, ft, Map()).runs.empty());
}

TEST(LineDrawer, PieceAcrossTheInnerViewStoredBack) {
    FormulaTranslator ft;
    // Kind 208 takes a, b and c of a x + b y = c, here 2x + 3y = 6.
    PlotItem p = Compiled(ft, 208, {"2", "3", "6", ""});
    const CurveDrawing d = DrawLineItem(p, ft, Map());
    EXPECT_EQ(p.LineDrawn(), 0);  // drawing alone leaves the item as it was
    LayoutLineItem(p, ft, Map());
    ASSERT_EQ(d.runs.size(), 1u);
    for (const WorldPoint& w : d.runs[0].world) {
        EXPECT_NEAR(static_cast<double>(2 * w.x + 3 * w.y), 6, 1e-12);
        // The piece stays within 4.9, one pixel inside the ±5 edges.
        EXPECT_LE(std::fabs(w.x), 4.9L + 1e-12L);
        EXPECT_LE(std::fabs(w.y), 4.9L + 1e-12L);
    }
    EXPECT_EQ(p.LineDrawn(), 1);
    EXPECT_EQ(p.NotVertical(), 1);
    // Layout stores the ends of the drawn piece, and the smaller of their x values as lower.
    EXPECT_EQ(p.DrawnLineX1(), d.runs[0].world[0].x);
    EXPECT_EQ(p.DrawnLineY2(), d.runs[0].world[1].y);
    EXPECT_EQ(p.lower, std::min(d.runs[0].world[0].x, d.runs[0].world[1].x));
}

TEST(LineDrawer, VerticalAndDegenerateLines) {
    FormulaTranslator ft;
    // 1x + 0y = 2 is the vertical line x = 2. The stale NotVertical flag set here must be cleared
    // by layout.
    PlotItem v = Compiled(ft, 208, {"1", "0", "2", ""});
    v.NotVertical() = 1;
    LayoutLineItem(v, ft, Map());
    const CurveDrawing d = DrawLineItem(v, ft, Map());
    ASSERT_EQ(d.runs.size(), 1u);
    EXPECT_EQ(d.runs[0].world[0].x, 2);
    EXPECT_EQ(v.NotVertical(), 0);

    // 0x + 0y = 2 is no line, so layout clears LineDrawn and nothing is drawn.
    PlotItem none = Compiled(ft, 208, {"0", "0", "2", ""});
    none.LineDrawn() = 1;
    LayoutLineItem(none, ft, Map());
    EXPECT_TRUE(DrawLineItem(none, ft, Map()).runs.empty());
    EXPECT_EQ(none.LineDrawn(), 0);

    PlotItem far = Compiled(ft, 208, {"1", "0", "7", ""});  // x = 7, right of the view
    EXPECT_TRUE(DrawLineItem(far, ft, Map()).runs.empty());
}

TEST(LineDrawer, FamilyMembers) {
    FormulaTranslator ft;
    // x = A for A from -2 to 2 in 4 steps gives five lines.
    PlotItem p = Compiled(ft, 208, {"1", "0", "A", ""});
    p.isFamily = 1;
    p.familyMin = -2;
    p.familyMax = 2;
    p.familySteps = 4;
    // Variable 1 holds 8 before drawing. Each member sets it while drawing, and it must come back
    // as 8.
    ft.SetVariable(1, 8);
    const CurveDrawing d = DrawLineItem(p, ft, Map());
    ASSERT_EQ(d.runs.size(), 5u);
    for (int m = 0; m < 5; ++m) EXPECT_NEAR(static_cast<double>(d.runs[m].world[0].x), m - 2.0, 1e-15);
    EXPECT_EQ(ft.GetVariable(1), 8);
}

}  // namespace
}  // namespace zv

#include "plot2d/PlaneDrawers.h"

namespace zv {
namespace {

TEST(ItemDrawer, DispatchesByKindAndSkipsHiddenItems) {
    FormulaTranslator ft;
    PlotItem line = Compiled(ft, 208, {"1", "0", "2", ""});
    // Dispatch goes by kind: a line draws a run and a point draws a marker, while visible = 0
    // draws nothing.
    EXPECT_EQ(DrawPlaneItem(line, ft, Map()).runs.size(), 1u);
    line.visible = 0;
    EXPECT_TRUE(DrawPlaneItem(line, ft, Map()).runs.empty());
    PlotItem point = Compiled(ft, 209, {"1", "2", "", ""});
    EXPECT_EQ(DrawPlaneItem(point, ft, Map()).markers.size(), 1u);
    point.visible = 0;
    EXPECT_TRUE(DrawPlaneItem(point, ft, Map()).markers.empty());
    // Every listed kind has a drawer registered.
    for (int16_t k : {201, 202, 203, 204, 205, 208, 209, 210, 211, 212, 215}) EXPECT_TRUE(PlaneDrawers().Has(k)) << k;
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST(ItemDrawer, PointsAndListsArePaintedLast) {
    ItemArray a;
    int i = -1;
    // Kinds at indices 0 to 4; neither the return values nor i are checked.
    for (int16_t k : {209, 201, 215, 205, 209}) a.AddItem(k, 0, 1, {}, i);
    // Other items come first in index order (1, then 3). The points and the list (209 and 215)
    // follow in index order (0, 2, 4).
    EXPECT_EQ(PaintOrder(a), (std::vector<int>{1, 3, 0, 2, 4}));
    EXPECT_TRUE(PaintOrder(ItemArray()).empty());
}

}  // namespace
}  // namespace zv
