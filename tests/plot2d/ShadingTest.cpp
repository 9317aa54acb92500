// The shaded regions as geometry: codes and lattice phases, the boundaries
// of each relation, dots and fills on a small picture, and the common part.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "plot/CompileItem.h"
#include "plot/ItemArray.h"
#include "plot2d/Shading.h"
#include "support/SquareMap.h"

namespace {

using namespace zv;

// x and y from -5 to 5 on 101 x 101 pixels: 0.1 units per pixel, origin at (50, 50).
WorldMap Map() { return testsupport::SquareMap(101); }

// Pixel to world for this map: column 0 is x = -5 and row 0 is y = 5, with rows running downward.
// For example, column 51 is x = 0.1.
Real WorldX(int col) { return -5 + col * 0.1L; }
Real WorldY(int row) { return 5 - row * 0.1L; }

// Fixture holding the translator, item array and map that every helper and PlanShading call share.
class Shading : public ::testing::Test {
protected:
    // An explicit item y = formula, compiled.
    int16_t Curve(std::string_view formula) {
        int index = -1;
        const std::string_view texts[] = {"", formula};
        // Adds an explicit item (kind 201) over -5..5, with an empty first text and the formula
        // second, and compiles it at once. The returned index is what regions name as their
        // curves.
        EXPECT_EQ(items_.AddItem(201, -5, 5, texts, index), err::kOk);
        EXPECT_EQ(CompileItem(items_.Item(index), ft_), err::kOk);
        return static_cast<int16_t>(index);
    }
    // A region on curve `first` with no links. Relation -1 shades above, -2 shades below, and an
    // item index shades between the two curves, as the boundary test shows.
    static ShadedRegion Region(int16_t first, int16_t relation, int pattern = 0) {
        ShadedRegion r;
        r.first = first;
        r.relation = relation;
        r.code = RegionCode(pattern, 0, 0);
        r.colour = 4;
        return r;
    }
    std::vector<ShadeShape> Plan(const std::vector<ShadedRegion>& regions, ShadeOptions options = {}) {
        return PlanShading(regions, items_, ft_, map_, options);
    }

    FormulaTranslator ft_;
    ItemArray items_;
    WorldMap map_ = Map();
};

TEST(ShadingCode, PatternAndLinksComeBackFromTheCode) {
    struct Case {
        const char* name;
        int pattern, left, right;
    };
    // Links number the letters from 1, so 1 is A and 23 is W.
    const Case cases[] = {{"plain", 5, 0, 0}, {"left linked to A", 0, 1, 0}, {"right linked to W", 8, 0, 23},
                          {"both linked", 3, 2, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int16_t code = RegionCode(c.pattern, c.left, c.right);
        EXPECT_EQ(RegionPattern(code), c.pattern);
        EXPECT_EQ(RegionLeftLink(code), c.left);
        EXPECT_EQ(RegionRightLink(code), c.right);
    }
    // The checks agree with pattern + 9·left + 225·right: 4 + 2·9 + 3·225 = 697.
    EXPECT_EQ(RegionCode(4, 2, 3), 4 + 18 + 675);
}

TEST(ShadingCode, NinePatternsGiveNineDifferentPhases) {
    std::vector<std::pair<int, int>> seen;
    for (int p = 0; p < kShadePatterns; ++p) {
        const LatticePhase ph = PatternPhase(p);
        seen.emplace_back(ph.column, ph.row);
    }
    // Sorting puts equal phases side by side, so std::unique leaves the end in place only if all
    // nine differ.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(PatternPhase(1).column, 2);
    EXPECT_EQ(PatternPhase(1).row, 1);
}

TEST(ShadingCode, LinkedBoundsTakeTheirParameters) {
    FormulaTranslator ft;
    ft.SetVariable(2, 1.5L);   // B
    ft.SetVariable(3, -0.5L);  // C
    std::vector<ShadedRegion> regions(1);
    regions[0].code = RegionCode(0, 2, 3);
    regions[0].left = 7;
    regions[0].right = 8;
    // The linked bounds replace the stored 7 and 8 with the current values of B and C.
    UpdateLinkedBounds(regions, ft);
    EXPECT_EQ(regions[0].left, 1.5L);
    EXPECT_EQ(regions[0].right, -0.5L);
}

TEST_F(Shading, DotsAboveALineLieAboveItOnTheLattice) {
    const int16_t line = Curve("x");
    const std::vector<ShadeShape> shapes = Plan({Region(line, -1, 0)});
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_FALSE(shapes[0].dots.empty());
    for (const ShadePoint& p : shapes[0].dots) {
        // Every dot sits on the lattice, at a multiple of the spacing in both pixel coordinates.
        EXPECT_EQ(p.x % kShadeDotSpacing, 0);
        EXPECT_EQ(p.y % kShadeDotSpacing, 0);
        // One pixel (0.1) of slack for dots next to the rounded line.
        EXPECT_GE(WorldY(p.y), WorldX(p.x) - 0.1L);
    }
    // The column of x = 0.1 is dotted from the top down to the line at row 49.
    int inColumn = 0;
    // The lattice rows 0 to 48 in steps of 3 give 48/3 + 1 = 17 dots.
    for (const ShadePoint& p : shapes[0].dots) inColumn += p.x == 51;
    EXPECT_EQ(inColumn, 17);  // rows 0, 3, ..., 48
}

TEST_F(Shading, BoundariesOfEachRelation) {
    const int16_t a = Curve("1");
    const int16_t b = Curve("-2");
    struct Case {
        const char* name;
        int16_t relation;
        Real lower, upper;
    };
    const Case cases[] = {{"above", -1, 1, 5}, {"below", -2, -5, 1}, {"between", b, -2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegionCurves curves;
        ASSERT_TRUE(RegionCurves::Make(Region(a, c.relation), items_, curves));
        Real lower = 0, upper = 0;
        // At x = 0 over -5..5: above y = 1 reaches the top at 5, below it reaches the bottom at
        // -5, and between y = 1 and y = -2 gives [-2, 1].
        ASSERT_TRUE(curves.Bounds(ft_, 0, -5, 5, true, lower, upper));
        EXPECT_EQ(lower, c.lower);
        EXPECT_EQ(upper, c.upper);
    }
}

TEST_F(Shading, RegionOnSomethingElseThanAnExplicitCurveIsRefused) {
    int point = -1;
    const std::string_view texts[] = {"1", "1"};
    ASSERT_EQ(items_.AddItem(209, -5, 5, texts, point), err::kOk);
    RegionCurves curves;
    // Item 7 does not exist, because the array holds only the point.
    EXPECT_FALSE(RegionCurves::Make(Region(static_cast<int16_t>(point), -1), items_, curves));
    EXPECT_FALSE(RegionCurves::Make(Region(7, -1), items_, curves));
}

TEST_F(Shading, IntervalsThatShadeNothing) {
    const int16_t line = Curve("0");
    struct Case {
        const char* name;
        Real left, right;
    };
    // Each case gives an interval that is empty or lies outside the -5..5 view.
    const Case cases[] = {{"right bound at the left one", 1, 1}, {"right bound left of the left one", 2, -2},
                          {"interval outside the view", 7, 9}};
    // Both dot mode and fill mode must give nothing.
    for (bool fill : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fill ? " (fill)" : " (dots)"));
            ShadedRegion r = Region(line, -1);
            r.interval = 1;
            r.left = c.left;
            r.right = c.right;
            ShadeOptions o;
            o.fill = fill;
            const std::vector<ShadeShape> shapes = Plan({r}, o);
            for (const ShadeShape& s : shapes) {
                EXPECT_TRUE(s.dots.empty());
                EXPECT_TRUE(s.polygons.empty());
            }
        }
    }
}

TEST_F(Shading, FillBetweenCrossingCurvesIsSplitAtTheCrossing) {
    const int16_t rising = Curve("x");
    const int16_t falling = Curve("-x");
    ShadeOptions o;
    o.fill = true;
    const std::vector<ShadeShape> shapes = Plan({Region(rising, falling)}, o);
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_GE(shapes[0].polygons.size(), 2u);
    // No polygon reaches across the crossing at column 50.
    for (const std::vector<ShadePoint>& poly : shapes[0].polygons) {
        int lo = 1000, hi = -1;
        for (const ShadePoint& p : poly) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        // Allowing one column of overlap around column 50, each polygon lies wholly on one side of
        // the crossing.
        EXPECT_TRUE(hi <= 51 || lo >= 49) << lo << ".." << hi;
    }
}

TEST_F(Shading, FillBetweenCurvesCrossingBetweenColumnsEnds) {
    // Crossings that fall between two columns of a wide picture: the sweep
    // moves on past each of them.
    const int16_t sine = Curve("sin(x)");
    const int16_t line = Curve("x/2");
    ViewRect v;
    v.halfWidth = 5;
    // A 1000 x 700 picture over the same -5..5 width gives 100 pixels per unit, so the crossings
    // fall between whole columns.
    map_ = *WorldMap::Make(v, ImageRect{0, 0, 1000, 700});
    ShadeOptions o;
    o.fill = true;
    const std::vector<ShadeShape> shapes = Plan({Region(sine, line)}, o);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_GE(shapes[0].polygons.size(), 3u);  // split at the crossings x = 0 and x = +-1.895
}

TEST_F(Shading, CommonPartOfAboveAndBelowIsTheWedge) {
    const int16_t rising = Curve("x");
    const int16_t falling = Curve("2-x");
    ShadeOptions o;
    o.intersection = true;
    // With intersection on, the two regions give one shape: the wedge above y = x and below y = 2
    // - x.
    const std::vector<ShadeShape> shapes = Plan({Region(rising, -1), Region(falling, -2)}, o);
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_FALSE(shapes[0].dots.empty());
    for (const ShadePoint& p : shapes[0].dots) {
        const Real x = WorldX(p.x), y = WorldY(p.y);
        // 0.15 of slack, a pixel and a half, for rounding at each boundary.
        EXPECT_GE(y, x - 0.15L);
        EXPECT_LE(y, 2 - x + 0.15L);
        EXPECT_EQ(p.x % 3, 1);  // the common part's own phase
        EXPECT_EQ(p.y % 3, 1);
    }
    // No regions, no shapes.
    EXPECT_TRUE(Plan({}, o).empty());
}

TEST_F(Shading, XIsLeftAsItWas) {
    // x's slot holds 42 before planning, which evaluates the curve at many x, and must still hold
    // 42 after.
    ft_.SetVariable(op::kLetterX - op::kAt, 42);
    const int16_t line = Curve("x");
    Plan({Region(line, -2)});
    EXPECT_EQ(ft_.GetVariable(op::kLetterX - op::kAt), 42);
}

}  // namespace
