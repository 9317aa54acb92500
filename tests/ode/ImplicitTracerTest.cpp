// Implicit curves: every piece of a curve in the view is found and traced,
// poles are not curves, equations without real points draw nothing, and
// the stop key ends a long search.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "base/Random.h"
#include "formula/FormulaTranslator.h"
#include "ode/ImplicitTracer.h"
#include "plot/CompileItem.h"
#include "support/SquareMap.h"

namespace zv {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

// x and y from -5 to 5 on 401 x 401 pixels: 0.025 units per pixel.
WorldMap Map() { return testsupport::SquareMap(401); }

struct Traced {
    PlotItem item;
    CurveDrawing drawing;
    int16_t key = 0;
};

Traced Trace(const std::string& equation, const StopPoll& poll = {}, bool longSearch = false) {
    FormulaTranslator ft;
    Traced t;
    t.item = MakeDefaultItem(204);
    t.item.texts[4] = equation;
    t.item.LongSearch() = longSearch ? 1 : 0;
    EXPECT_EQ(CompileItem(t.item, ft), err::kOk) << equation;
    t.item.NeedsTracing() = 1;
    const WorldMap map = Map();
    const TrajectoryTolerances tol = TolerancesFor(TrajectorySettings{}, map.PixelSizeX());
    RandomSource random(7);
    t.key = SearchImplicitCurve(t.item, ft, map, tol, poll, random);
    t.drawing = DrawImplicitItem(t.item, ft, map, tol, CurveOptions{}, {});
    return t;
}

std::vector<WorldPoint> Points(const CurveDrawing& d) {
    std::vector<WorldPoint> all;
    for (const CurveRun& r : d.runs) all.insert(all.end(), r.world.begin(), r.world.end());
    return all;
}

// Every point of the parametrised curve lies within `pixels` of a drawn point.
::testing::AssertionResult Covers(const CurveDrawing& d, const std::function<WorldPoint(Real)>& curve, Real pixels,
                                  int samples = 400) {
    const std::vector<WorldPoint> drawn = Points(d);
    const Real reach = pixels * 0.025L;
    for (int k = 0; k < samples; ++k) {
        const WorldPoint c = curve(2 * kPi * k / samples);
        bool near = false;
        for (const WorldPoint& p : drawn)
            if (std::hypot(p.x - c.x, p.y - c.y) <= reach) {
                near = true;
                break;
            }
        if (!near)
            return ::testing::AssertionFailure() << "nothing drawn near (" << static_cast<double>(c.x) << ", "
                                                 << static_cast<double>(c.y) << ")";
    }
    return ::testing::AssertionSuccess();
}

std::function<WorldPoint(Real)> Ellipse(Real cx, Real cy, Real a, Real b) {
    return [=](Real t) { return WorldPoint{cx + a * std::cos(t), cy + b * std::sin(t)}; };
}

TEST(ImplicitTracer, CircleIsOneClosedComponent) {
    const Traced t = Trace("xx+yy=13");
    ASSERT_EQ(t.item.attachments.size(), 1u);
    EXPECT_FALSE(t.item.NeedsTracing());
    const ItemAttachment& c = t.item.attachments.front();
    EXPECT_EQ(c.type, 204);
    EXPECT_EQ(RecordDirection(c), 1);
    EXPECT_EQ(c.velocityTrees, kImplicitVelocityTrees);
    EXPECT_TRUE(Covers(t.drawing, Ellipse(0, 0, std::sqrt(13.0L), std::sqrt(13.0L)), 1.5L));
    for (const WorldPoint& p : Points(t.drawing)) EXPECT_NEAR(static_cast<double>(std::hypot(p.x, p.y)), std::sqrt(13.0), 0.025);
}

struct ShapeCase {
    std::string name;
    std::string equation;
    std::vector<std::function<WorldPoint(Real)>> pieces;
};

class ImplicitShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ImplicitShapes, EveryPieceIsFound) {
    const Traced t = Trace(GetParam().equation);
    for (std::size_t i = 0; i < GetParam().pieces.size(); ++i)
        EXPECT_TRUE(Covers(t.drawing, GetParam().pieces[i], 2)) << "piece " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Curves, ImplicitShapes,
    ::testing::Values(
        ShapeCase{"TwoDisjointEllipses", "((x+2.5)^2+4yy-1)*((x-2.5)^2/4+yy/9-1/4)=0",
                  {Ellipse(-2.5L, 0, 1, 0.5L), Ellipse(2.5L, 0, 1, 1.5L)}},
        // A circle of four pixels' radius beside one of 160.
        ShapeCase{"TinyCircleBesideBigOne", "(xx+yy-16)*((x-4.5)^2+(y-4.5)^2-0.01)=0",
                  {Ellipse(0, 0, 4, 4), Ellipse(4.5L, 4.5L, 0.1L, 0.1L)}},
        // Both lobes, carried through the crossing point at the origin.
        ShapeCase{"Lemniscate", "(xx+yy)^2=8(xx-yy)",
                  {[](Real t) {
                      const Real d = 1 + std::sin(t) * std::sin(t);
                      const Real a = std::sqrt(8.0L);
                      return WorldPoint{a * std::cos(t) / d, a * std::sin(t) * std::cos(t) / d};
                  }}},
        // F vanishes to third order on the circle, its gradient with it.
        ShapeCase{"TripleZero", "(xx+yy-4)^3=0", {Ellipse(0, 0, 2, 2)}},
        // F touches zero without changing sign.
        ShapeCase{"DoubleZero", "(xx+yy-4)^2=0", {Ellipse(0, 0, 2, 2)}},
        ShapeCase{"Hyperbola", "xy=1",
                  {[](Real t) {
                       const Real x = 0.21L + (4.75L - 0.21L) * t / (2 * kPi);
                       return WorldPoint{x, 1 / x};
                   },
                   [](Real t) {
                       const Real x = 0.21L + (4.75L - 0.21L) * t / (2 * kPi);
                       return WorldPoint{-x, -1 / x};
                   }}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// The trace goes through the crossing point instead of stopping at the
// vanishing gradient: the figure eight is one closed component.
TEST(ImplicitTracer, LemniscateIsCarriedThroughItsCrossing) {
    const Traced t = Trace("(xx+yy)^2=8(xx-yy)");
    ASSERT_EQ(t.item.attachments.size(), 1u);
    bool left = false, right = false;
    for (const WorldPoint& p : Points(t.drawing)) {
        left = left || p.x < -2.5L;
        right = right || p.x > 2.5L;
    }
    EXPECT_TRUE(left && right);
}

// y = tan x has poles where F changes sign too: no start point there, and
// no piece of the drawing jumps across one.
TEST(ImplicitTracer, TangentDrawsNoVerticalLines) {
    const Traced t = Trace("tan(x)=y");
    EXPECT_GE(t.item.attachments.size(), 4u);
    for (const CurveRun& run : t.drawing.runs)
        for (std::size_t i = 1; i < run.pixels.size(); ++i) {
            EXPECT_LE(std::abs(run.pixels[i].y - run.pixels[i - 1].y), 2);
            EXPECT_LE(std::abs(run.pixels[i].x - run.pixels[i - 1].x), 2);
        }
    for (const WorldPoint& p : Points(t.drawing)) EXPECT_NEAR(static_cast<double>(std::tan(p.x)), static_cast<double>(p.y), 0.05);
    // Each branch crossing the view is drawn.
    for (Real x0 : {-kPi, 0.0L, kPi})
        EXPECT_TRUE(Covers(t.drawing, [x0](Real s) { const Real x = x0 - 1.2L + 2.4L * s / (2 * kPi); return WorldPoint{x, std::tan(x)}; }, 2, 100));
}

TEST(ImplicitTracer, NoRealPointsDrawsNothing) {
    const Traced t = Trace("xx+yy=-1");
    EXPECT_TRUE(t.item.attachments.empty());
    EXPECT_TRUE(t.drawing.runs.empty());
    EXPECT_FALSE(t.item.NeedsTracing());
}

TEST(ImplicitTracer, StopKeyEndsALongSearch) {
    int calls = 0;
    const Traced t = Trace("xx+yy=-1", [&] { return static_cast<int16_t>(++calls >= 2000 ? kStopKey : 0); }, true);
    EXPECT_EQ(t.key, kStopKey);
    EXPECT_FALSE(t.item.NeedsTracing());
}

TEST(ImplicitTracer, StoredComponentsAreNotSearchedAgain) {
    Traced t = Trace("xx+yy=13");
    const std::size_t found = t.item.attachments.size();
    FormulaTranslator ft;
    ASSERT_EQ(CompileItem(t.item, ft), err::kOk);
    RandomSource random(3);
    const WorldMap map = Map();
    EXPECT_EQ(SearchImplicitCurve(t.item, ft, map, TolerancesFor({}, map.PixelSizeX()), {}, random), 0);
    EXPECT_EQ(t.item.attachments.size(), found);
    // Searching again over a traced curve finds nothing new either.
    t.item.NeedsTracing() = 1;
    SearchImplicitCurve(t.item, ft, map, TolerancesFor({}, map.PixelSizeX()), {}, random);
    EXPECT_EQ(t.item.attachments.size(), found);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// A parameter moves the curve: its stored components no longer start on it.
TEST(ImplicitTracer, ComponentsLeaveTheCurveWhenAParameterMovesIt) {
    FormulaTranslator ft;
    PlotItem item = MakeDefaultItem(204);
    item.texts[4] = "xx+yy=A";
    ASSERT_EQ(CompileItem(item, ft), err::kOk);
    ft.SetVariable(1, 4);
    item.NeedsTracing() = 1;
    const WorldMap map = Map();
    RandomSource random(5);
    SearchImplicitCurve(item, ft, map, TolerancesFor({}, map.PixelSizeX()), {}, random);
    ASSERT_FALSE(item.attachments.empty());
    EXPECT_TRUE(ComponentsOnCurve(item, ft, map));
    ft.SetVariable(1, 9);
    EXPECT_FALSE(ComponentsOnCurve(item, ft, map));
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Jumps are not curves: floor(x) = y draws its steps and nothing between
// them, and an isolated point draws nothing around it.
TEST(ImplicitTracer, JumpsAndIsolatedPointsDrawNothingStray) {
    const Traced steps = Trace("floor(x)=y");
    EXPECT_FALSE(steps.drawing.runs.empty());
    for (const WorldPoint& p : Points(steps.drawing))
        EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(std::floor(p.x)), 0.05) << static_cast<double>(p.x);
    const Traced point = Trace("xx+yy=0");
    for (const WorldPoint& p : Points(point.drawing)) EXPECT_LT(std::hypot(p.x, p.y), 3 * 0.025L);
}

}  // namespace
}  // namespace zv
