// Volumes between curves, cross-sections, the line integral, the centroid
// darts, and the drawing of roulettes and antiderivatives.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/AnalysisSupport.h"
#include "analysis/Centroid.h"
#include "analysis/IndefiniteIntegral.h"
#include "analysis/Roulette.h"
#include "analysis/Solids.h"
#include "support/RealNear.h"
#include "support/SquareMap.h"

namespace zv {
namespace {

using test::Curve;
using test::NearReal;
constexpr Real kPi = std::numbers::pi_v<Real>;

// Each row is checked by hand. Washers between 2 and 1 about y = 0 give π(4 - 1) = 3π. With the
// axis at y = 1.5 both curves lie 0.5 away, so the solid is a disc of area π/4 on a length of 1.
// Shells over [1, 2] give 2π∫x dx = 3π, and so do shells over [-2, -1]. Over [-1, 2] the mirrored
// [-1, 0] lies inside [0, 2], so the result is 2π·2 = 4π.
TEST(VolumeBetween, WashersAndShells) {
    struct Row {
        const char* name;
        const char* f;
        const char* g;
        bool horizontal;
        Real c, lo, hi;
        Real expected;
    };
    const Row rows[] = {
        {"washer between y = 1 and y = 2 about the x-axis", "2", "1", true, 0, 0, 1, 3 * kPi},
        {"the axis between the curves: a full disc", "2", "1", true, 1.5L, 0, 1, kPi / 4},
        {"the curves in either order", "1", "2", true, 0, 0, 1, 3 * kPi},
        {"shells about the y-axis", "1", "0", false, 0, 1, 2, 3 * kPi},
        {"shells left of the axis are positive", "1", "0", false, 0, -2, -1, 3 * kPi},
        {"an interval holding the axis counts the mirror once", "1", "0", false, 0, -1, 2, 4 * kPi},
        // At radius r the union of [0, 2 + r] and its mirror [0, 2 - r] is [0, 2 + r].
        {"holding the axis, the longer side counts", "x+2", "0", false, 0, -1, 1, 2 * kPi * (1 + 1.0L / 3)},
    };
    for (const Row& r : rows) {
        FormulaTranslator ft;
        RandomSource random;
        const PlotItem f = Curve(ft, r.f, r.lo, r.hi), g = Curve(ft, r.g, r.lo, r.hi);
        // The flag picks a horizontal axis y = c or a vertical one x = c. There are 64
        // subintervals.
        const SolidResult s = VolumeBetween(f, g, ft, r.horizontal, r.c, r.lo, r.hi, 64, random);
        ASSERT_EQ(s.code, err::kOk) << r.name;
        EXPECT_TRUE(NearReal(s.value, r.expected, 1e-12L)) << r.name;
    }
}

// The strip between 1 and 0 has width 1 on [0, 1], so each volume is the section's area times 1.
// The equilateral triangle gives √3/4. Two half discs of diameter 1 give π/4. The isosceles
// triangle of height x gives ∫x/2 dx = 1/4. Two half ellipses with semi-axes 0.5 and 2 give π.
TEST(SectionVolume, ShapesAndHeights) {
    FormulaTranslator ft;
    RandomSource random;
    const PlotItem f = Curve(ft, "1", 0, 1), g = Curve(ft, "0", 0, 1);
    struct Row {
        SectionShape shape;
        const char* height;
        bool doubled;
        Real expected;
    };
    const Row rows[] = {
        {SectionShape::Square, "", false, 1},
        {SectionShape::Equilateral, "", false, std::sqrt(3.0L) / 4},
        {SectionShape::Semicircle, "", true, kPi / 4},
        {SectionShape::Rectangle, "2", false, 2},
        {SectionShape::Isosceles, "x", false, 0.25L},
        {SectionShape::SemiEllipse, "2", true, kPi},
    };
    for (const Row& r : rows) {
        const SolidResult s = SectionVolume(f, g, ft, r.shape, r.height, r.doubled, 0, 1, 10, random);
        ASSERT_EQ(s.code, err::kOk);
        EXPECT_TRUE(NearReal(s.value, r.expected, 1e-17L)) << static_cast<int>(r.shape);
    }
    // The parse error of the height text comes back as the result code.
    EXPECT_EQ(SectionVolume(f, g, ft, SectionShape::Rectangle, "(x", false, 0, 1, 10, random).code,
              err::kFaltaParentesis);
}

// On (cos t, sin t) the field (-y, x) is parallel to the tangent, and F·r' = sin²t + cos²t = 1. So
// the circulation over [0, 2π] is exactly 2π.
TEST(LineIntegral, CirculationAroundTheUnitCircle) {
    FormulaTranslator ft;
    const PlotItem field = test::Compiled(ft, 210, {"-y", "x"});
    const PlotItem circle = Curve(ft, "x=cos(t);y=sin(t)", 0, 2 * kPi);
    const SolidResult s = LineIntegral(field, circle, ft, 0, 2 * kPi, 50);
    ASSERT_EQ(s.code, err::kOk);
    EXPECT_TRUE(NearReal(s.value, 2 * kPi, 1e-15L));
    // With the arguments swapped, the circle is not a field, and the call is refused.
    EXPECT_EQ(LineIntegral(circle, field, ft, 0, 1, 5).code, err::kSeleccioneAlgo);
}

TEST(CentroidDarts, MeanOfTheKeptDarts) {
    FormulaTranslator ft;
    RandomSource random(3);
    PlotItem disc = test::Compiled(ft, 204, {"", "", "", "", "(x-1)^2+yy=1"});  // F = 1 - ((x-1)^2 + yy)
    ViewRect view;
    // An empty list of items gives kPorLoMenosUno before any dart is thrown.
    const DartsResult none = ThrowDarts({}, ft, view, 100, random);
    EXPECT_EQ(none.code, err::kPorLoMenosUno);
    const DartsResult r = ThrowDarts({{&disc, false}}, ft, view, 20000, random);
    ASSERT_EQ(r.code, err::kOk);
    // Every kept dart lies strictly inside the disc of centre (1, 0). With 20000 darts the mean
    // lies within 0.05 of the centre.
    for (const WorldPoint& p : r.kept) EXPECT_LT((p.x - 1) * (p.x - 1) + p.y * p.y, 1);
    EXPECT_NEAR(static_cast<double>(r.meanX), 1, 0.05);
    EXPECT_NEAR(static_cast<double>(r.meanY), 0, 0.05);
    EXPECT_EQ(ThrowDarts({{&disc, false}}, ft, view, 0, random).code, err::kValorPositivo);
}

WorldMap Map() { return testsupport::SquareMap(101); }

// A flat line y = 0 over [-10, 10] is the curve rolled on. The roulette that is added carries kind
// 207 and records the kind of the curve it came from.
TEST(Roulette, AnOrdinaryCycloidFromTheXAxis) {
    FormulaTranslator ft;
    ItemArray items;
    int axis = -1, roulette = -1;
    items.AddItem(201, -10, 10, std::vector<std::string_view>{"", "0"}, axis);
    ASSERT_EQ(CompileItem(items.Item(axis), ft), err::kOk);
    RouletteFields fields;
    ASSERT_EQ(ReadRouletteFields(ft, "0", "0", "2pi", "1", "1", true, fields), err::kOk);
    ASSERT_EQ(AddRoulette(items, axis, fields, ft, roulette), err::kOk);
    const PlotItem& r = items.Item(roulette);
    EXPECT_EQ(r.kind, 207);
    EXPECT_EQ(r.derivation, kDerivedRoulette);
    EXPECT_EQ(r.CycloidSourceKind(), 201);
    // Rolling forward, the point passes (t - sin t, 1 - cos t).
    RouletteWalk walk;
    WorldPoint p;
    const int n = 1000;
    for (int i = 0; i <= n; ++i) {
        const Real t = kPi * i / n;
        ASSERT_TRUE(RoulettePoint(r, ft, t, false, walk, p));
        if (i == 0) {
            EXPECT_TRUE(NearReal(p.x, 0, 1e-18L));
            EXPECT_TRUE(NearReal(p.y, 0, 1e-18L));
        }
        if (i == n / 2) {
            EXPECT_TRUE(NearReal(p.x, kPi / 2 - 1, 1e-15L));
            EXPECT_TRUE(NearReal(p.y, 1, 1e-15L));
        }
    }
    EXPECT_TRUE(NearReal(p.x, kPi, 1e-15L));
    EXPECT_TRUE(NearReal(p.y, 2, 1e-15L));
    // Drawn: the cycloid's arch appears in the view.
    const WorldMap map = Map();
    const CurveOptions options;
    const StopPoll poll;
    // Drawing goes through the same map, options and stop poll as any item. The test asks for at
    // least one run and more than 10 samples.
    const CurveDrawing d = DrawCycloidItem(r, ItemDrawEnv{ft, map, options, poll});
    ASSERT_FALSE(d.runs.empty());
    EXPECT_GT(d.samples, 10);
}

TEST(Roulette, FieldErrorsAndAStationaryPoint) {
    FormulaTranslator ft;
    RouletteFields f;
    // A negative second field, a zero third field and a zero fourth field are each inconsistent.
    // An unbalanced "(" in the third field gives a code whose thousands part is 3.
    EXPECT_EQ(ReadRouletteFields(ft, "0", "-1", "1", "1", "1", true, f), err::kDatosInconsistentes);
    EXPECT_EQ(ReadRouletteFields(ft, "0", "0", "0", "1", "1", true, f), err::kDatosInconsistentes);
    EXPECT_EQ(ReadRouletteFields(ft, "0", "0", "1", "0", "1", true, f), err::kDatosInconsistentes);
    EXPECT_EQ(ReadRouletteFields(ft, "0", "0", "(", "1", "1", true, f) / 1000, 3);
    ItemArray items;
    int c = -1, r = -1;
    // The curve (t^3, 0) has x' = 3t^2 and y' = 0, which both vanish at t = 0.
    items.AddItem(203, -1, 1, std::vector<std::string_view>{"t^3", "0"}, c);
    ASSERT_EQ(CompileItem(items.Item(c), ft), err::kOk);
    ASSERT_EQ(ReadRouletteFields(ft, "-1", "0", "1", "1", "1", false, f), err::kOk);
    ASSERT_EQ(AddRoulette(items, c, f, ft, r), err::kOk);
    RouletteWalk walk;
    WorldPoint p;
    EXPECT_FALSE(RoulettePoint(items.Item(r), ft, 0, false, walk, p));  // x' = y' = 0: the line breaks
    EXPECT_TRUE(RoulettePoint(items.Item(r), ft, 0.5L, false, walk, p));
}

// The integrand is x - 1, and the curve starts from 1, so the drawn antiderivative is (x - 1)²/2.
// Adding the item also stores the start in slot 11, which is why K reads 1.
TEST(IndefiniteIntegral, DrawnAsTheAntiderivativeThroughTheStart) {
    FormulaTranslator ft;
    ItemArray items;
    int f = -1, g = -1, F = -1;
    items.AddItem(201, -3, 3, std::vector<std::string_view>{"", "x"}, f);
    items.AddItem(201, -3, 3, std::vector<std::string_view>{"", "1"}, g);
    for (int i = 0; i < items.Count(); ++i) ASSERT_EQ(CompileItem(items.Item(i), ft), err::kOk);
    ASSERT_EQ(AddIndefiniteIntegral(items, f, g, 1, 11, ft, F), err::kOk);  // ∫ (x - 1) from 1, tied to K
    const PlotItem& item = items.Item(F);
    EXPECT_EQ(item.kind, 206);
    EXPECT_EQ(item.derivation, kDerivedIndefiniteIntegral);
    EXPECT_EQ(item.IntegralParameter(), 11);
    EXPECT_EQ(ft.GetVariable(11), 1);
    const WorldMap map = Map();
    const CurveOptions options;
    const StopPoll poll;
    const CurveDrawing d = DrawIndefiniteIntegralItem(item, ItemDrawEnv{ft, map, options, poll});
    ASSERT_FALSE(d.runs.empty());
    int checked = 0;
    // Every drawn world point is compared with (x - 1)²/2, and more than 100 points must be
    // checked.
    for (const CurveRun& run : d.runs)
        for (const WorldPoint& p : run.world) {
            EXPECT_TRUE(NearReal(p.y, (p.x - 1) * (p.x - 1) / 2, 1e-9L)) << p.x;
            ++checked;
        }
    EXPECT_GT(checked, 100);
    // Moving the parameter moves the start.
    ft.SetVariable(11, 0);
    EXPECT_EQ(IntegralStartValue(item, ft), 0);
    // A derived integral used as the source, with -1 for the second item, is refused.
    EXPECT_EQ(AddIndefiniteIntegral(items, F, -1, 0, 0, ft, g), err::kSeleccioneAlgo);
}

}  // namespace
}  // namespace zv
