// The curve sampler: where samples land, where the pen is lifted, closed
// parametric curves, families, markers and the stop key.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "plot/CompileItem.h"
#include "plot2d/CurveSampler.h"
#include "plot/ItemArray.h"

namespace zv {
namespace {

// Index of the t slot, counted from kAt, which is how SetVariable and GetVariable address letters;
// the web test computes the X slot the same way.
constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr int kT = op::kLetterT - op::kAt;

// x and y from -5 to 5 on 101 x 101 pixels: 0.1 units per pixel, origin at (50, 50).
WorldMap Map(Real yHalf = 5) {
    ViewRect v;
    v.cornersMode = true;
    // yHalf changes only the vertical range, so a larger yHalf puts more world units into each row
    // while the columns keep their spacing.
    v.xMin = -5, v.xMax = 5, v.yMin = -yHalf, v.yMax = yHalf;
    return *WorldMap::Make(v, ImageRect{0, 0, 101, 101});
}

// Builds an item of the given kind from its first three texts and its interval, then compiles it
// with ft. A failed compile is recorded without stopping the test, and the item is returned either
// way, so the asserts that follow report the damage.
PlotItem Compiled(FormulaTranslator& ft, int16_t kind, std::array<const char*, 3> texts, Real lo, Real hi) {
    PlotItem p = MakeDefaultItem(kind);
    for (int s = 0; s < 3; ++s) p.texts[s] = texts[s];
    p.lower = lo;
    p.upper = hi;
    EXPECT_EQ(CompileItem(p, ft), err::kOk);
    return p;
}

TEST(CurveSampler, SineLandsOnItsPixels) {
    FormulaTranslator ft;
    const WorldMap map = Map();
    const PlotItem p = Compiled(ft, 201, {"", "sin(x)", ""}, -5, 5);
    const CurveDrawing d = SampleCurve(p, ft, map);
    EXPECT_EQ(d.steps, 102);  // one sample per column of the 101 + 1
    // Both ends of the interval are sampled, so there is one more sample than there are steps.
    EXPECT_EQ(d.samples, 103);
    // sin stays within -1..1, well inside the ±5 view, so the pen is never lifted.
    ASSERT_EQ(d.runs.size(), 1u);
    const auto& px = d.runs[0].pixels;
    ASSERT_EQ(px.size(), 103u);
    EXPECT_EQ(px.front().x, 0);
    EXPECT_EQ(px.back().x, 100);
    for (const PixelPoint& q : px) {
        // Maps the column back to world x: column 50 is x = 0, and each column is 0.1.
        const Real x = (q.x - 50) * 0.1L;
        // Rows grow downward, so y = 1 is 10 rows above row 50.
        const Real expectedRow = 50 - 10 * std::sin(x);
        // The one-pixel tolerance absorbs the rounding to whole rows.
        EXPECT_NEAR(static_cast<double>(q.y), static_cast<double>(expectedRow), 1.0) << "column " << q.x;
    }
    // Peaks of sin at x = pi/2 (column 65.7): row 40.
    bool peak = false;
    // The column-66 sample has x = 1.6 and sin(1.6) ≈ 0.9996, giving row 50 - 9.996 = 40.004,
    // which rounds to 40.
    for (const PixelPoint& q : px) peak |= (q.x == 66 && q.y == 40);
    EXPECT_TRUE(peak);
}

// Every drawn sample lies in the view and lands on the pixel the plain
// rounding of its exact position gives (halves toward zero, with floorl),
// and nothing outside the view or undefined is joined: the sampler's inline
// conversion must not move a single pixel, at any density, also on curves
// that leave the view and come back.
TEST(CurveSampler, EverySamplePixelIsThePlainRoundingOfItsPosition) {
    // Rounds to the nearest integer, and an exact half goes to the floor: 2.5 gives m = 2, whose
    // fraction 0.5 is not above one half, so 2; 2.6 gives 3.
    const auto plain = [](Real u) {
        const Real m = std::floor(u);
        return static_cast<int32_t>(u - m > 0.5L ? m + 1 : m);
    };
    struct Case {
        const char* formula;
        int16_t density;
        Real yHalf;
    };
    // Each case stresses the pen-lifting in its own way: tan has poles; sin(50x) at density 7
    // swings past the ±1.3 view and back; 1/x has a pole at 0; the cubic uses a negative density;
    // and sqrt is undefined for |x| > 2.
    const Case cases[] = {{"tan(x)", 1, 5}, {"sin(50x)", 7, 1.3L}, {"1/x", 3, 2}, {"x^3/7-x", -2, 5}, {"sqrt(4-x^2)", 5, 2}};
    for (const Case& c : cases) {
        FormulaTranslator ft;
        const WorldMap map = Map(c.yHalf);
        PlotItem p = Compiled(ft, 201, {"", c.formula, ""}, -5, 5);
        p.density = c.density;
        const CurveDrawing d = SampleCurve(p, ft, map);
        std::size_t points = 0;
        for (const CurveRun& run : d.runs) {
            ASSERT_EQ(run.world.size(), run.pixels.size()) << c.formula;
            for (std::size_t i = 0; i < run.world.size(); ++i) {
                const WorldPoint& w = run.world[i];
                ASSERT_TRUE(map.Contains(w)) << c.formula;
                // The distance from the left edge (x + 5) times ScaleX gives the exact column.
                EXPECT_EQ(run.pixels[i].x, plain((w.x + 5) * map.ScaleX())) << c.formula << " x=" << static_cast<double>(w.x);
                // Rows are measured down from the top edge at yHalf.
                EXPECT_EQ(run.pixels[i].y, plain((c.yHalf - w.y) * map.ScaleY())) << c.formula << " x=" << static_cast<double>(w.x);
                EXPECT_TRUE(run.pixels[i].visible) << c.formula;
            }
            points += run.world.size();
        }
        // Guards against a sampler that drops everything, which would pass the per-point checks
        // without checking anything.
        EXPECT_GT(points, 20u) << c.formula;
    }
}

// No run joins samples from two different branches of tan.
bool CrossesAPole(const CurveRun& run) {
    // Poles sit at pi/2 + k pi, so this floor is the same for every x between two poles: x = 0
    // gives floor(0.5) = 0, and x = 2 gives floor(1.137) = 1.
    auto branch = [](Real x) { return std::floor((x + kPi / 2) / kPi); };
    // Every point is compared with the run's first point, so a single stray sample from another
    // branch is enough to fail.
    for (const WorldPoint& w : run.world)
        if (branch(w.x) != branch(run.world.front().x)) return true;
    return false;
}

TEST(CurveSampler, TangentIsBrokenAtItsPoles) {
    FormulaTranslator ft;
    const WorldMap map = Map(1e6L);  // tall enough that samples next to a pole are inside
    const PlotItem p = Compiled(ft, 201, {"", "tan(x)", ""}, -5, 5);
    const CurveDrawing d = SampleCurve(p, ft, map);
    ASSERT_EQ(d.runs.size(), 5u);  // four poles in -5..5: -3pi/2, -pi/2, pi/2, 3pi/2
    for (const CurveRun& r : d.runs) EXPECT_FALSE(CrossesAPole(r));
}

TEST(CurveSampler, DensityAtSignJoinsAcrossPoles) {
    FormulaTranslator ft;
    const WorldMap map = Map(1e6L);
    PlotItem p = Compiled(ft, 201, {"", "tan(x)", ""}, -5, 5);
    // With densityAt set, jumps are not detected for this item, so the samples on either side of
    // each pole are joined into one run.
    p.densityAt = 1;
    const CurveDrawing d = SampleCurve(p, ft, map);
    ASSERT_EQ(d.runs.size(), 1u);
    EXPECT_TRUE(CrossesAPole(d.runs[0]));
    EXPECT_TRUE(ft.jumpDetection);  // the window's switch is back
}

TEST(CurveSampler, SteepCurveStopsAtTheBorder) {
    FormulaTranslator ft;
    const WorldMap map = Map();
    const PlotItem p = Compiled(ft, 201, {"", "x^3", ""}, -5, 5);
    const CurveDrawing d = SampleCurve(p, ft, map);
    ASSERT_EQ(d.runs.size(), 1u);
    // x^3 leaves the ±5 view once |x| exceeds about 1.71, so the part kept is one run in the
    // middle with nothing past the border.
    for (const WorldPoint& w : d.runs[0].world) EXPECT_LE(std::fabs(w.y), 5);
}

TEST(CurveSampler, ParametricCircleCloses) {
    FormulaTranslator ft;
    const WorldMap map = Map();
    // t is given a value beforehand so the test can prove the sampler puts it back.
    ft.SetVariable(kT, 7);
    const PlotItem p = Compiled(ft, 203, {"3cos(t)", "3sin(t)", ""}, 0, 2 * kPi);
    const CurveDrawing d = SampleCurve(p, ft, map);
    ASSERT_EQ(d.runs.size(), 1u);
    const auto& px = d.runs[0].pixels;
    // cos and sin repeat after 2 pi, so the last sample lands on the first one's pixel.
    EXPECT_EQ(px.front().x, px.back().x);
    EXPECT_EQ(px.front().y, px.back().y);
    // t = 0 gives the point (3, 0): column 50 + 30 = 80, on the axis row 50.
    EXPECT_EQ(px.front().x, 80);
    EXPECT_EQ(px.front().y, 50);
    EXPECT_EQ(ft.GetVariable(kT), 7);  // the slot the curve ran along is restored
}

TEST(CurveSampler, PolarWithPositiveROnlyOmitsNegativePetals) {
    FormulaTranslator ft;
    const WorldMap map = Map();
    // 3cos(2t) is negative for half of 0..2 pi, so those samples lie in the opposite direction
    // from the angle.
    PlotItem p = Compiled(ft, 202, {"", "", "3cos(2t)"}, 0, 2 * kPi);
    const CurveDrawing all = SampleCurve(p, ft, map);
    p.PositiveROnly() = 1;
    const CurveDrawing positive = SampleCurve(p, ft, map);
    std::size_t nAll = 0, nPos = 0;
    for (const auto& r : all.runs) nAll += r.world.size();
    for (const auto& r : positive.runs) nPos += r.world.size();
    // Dropping the negative stretches splits the curve into more runs.
    EXPECT_GT(positive.runs.size(), all.runs.size());
    // Roughly half the samples survive; the 2% tolerance allows for where the sign changes fall
    // among the samples.
    EXPECT_NEAR(static_cast<double>(nPos), nAll / 2.0, nAll * 0.02);
}

struct StepsRow {
    const char* name;
    int16_t density;
    int32_t steps;
};

class SampleCount : public ::testing::TestWithParam<StepsRow> {};

TEST_P(SampleCount, FollowsTheDensity) {
    FormulaTranslator ft;
    ViewRect v;
    // A default ViewRect on a 600-pixel-wide image. The rows show steps following the width:
    // density 1 gives 600 + 1, density 3 gives 3 × 601 = 1803, and density -2 gives 600 / 2 = 300.
    const WorldMap map = *WorldMap::Make(v, ImageRect{0, 0, 600, 400});
    PlotItem p = Compiled(ft, 201, {"", "x", ""}, -5, 5);
    p.density = GetParam().density;
    const CurveDrawing d = SampleCurve(p, ft, map);
    EXPECT_EQ(d.steps, GetParam().steps);
    EXPECT_EQ(d.samples, GetParam().steps + 1);
}

// The name field becomes the suffix of each instantiated test.
INSTANTIATE_TEST_SUITE_P(Densities, SampleCount,
                         ::testing::Values(StepsRow{"Three", 3, 1803}, StepsRow{"MinusTwo", -2, 300},
                                           StepsRow{"One", 1, 601}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurveSampler, LockedIntervalLeftOfTheViewDrawsNothing) {
    FormulaTranslator ft;
    const WorldMap map = Map();
    // The interval -20..-6 lies wholly left of the view's x = -5.
    PlotItem p = Compiled(ft, 201, {"", "x", ""}, -20, -6);
    // With the interval locked, the item's own bounds are used, so no sample reaches the view; the
    // requested end circle is not drawn either.
    p.lockedInterval = 1;
    p.LowerEndCircle() = 3;
    const CurveDrawing d = SampleCurve(p, ft, map);
    EXPECT_TRUE(d.runs.empty());
    EXPECT_TRUE(d.markers.empty());
    EXPECT_EQ(d.samples, 0);
}

TEST(CurveSampler, LockedIntervalScalesStepsAndGetsItsMarkers) {
    FormulaTranslator ft;
    const WorldMap map = Map();
    // The interval 0..2.5 covers a quarter of the view's width of 10.
    PlotItem p = Compiled(ft, 201, {"", "x/2", ""}, 0, 2.5L);
    p.lockedInterval = 1;
    p.LowerEndCircle() = 3;     // filled circle
    p.UpperEndCircle() = -3;    // open circle
    p.UpperEndArrow() = 4;
    const CurveDrawing d = SampleCurve(p, ft, map);
    EXPECT_EQ(d.steps, 25);  // a quarter of the view's 102, the half rounded toward zero
    ASSERT_EQ(d.markers.size(), 3u);
    EXPECT_EQ(d.markers[0].shape, MarkerShape::Circle);
    EXPECT_TRUE(d.markers[0].filled);
    // x = 0 lies at column 50; the upper end x = 2.5 lies at column 75.
    EXPECT_EQ(d.markers[0].pixel.x, 50);
    EXPECT_EQ(d.markers[0].sizePx, 3);
    EXPECT_FALSE(d.markers[1].filled);
    EXPECT_EQ(d.markers[2].shape, MarkerShape::EndArrow);
    EXPECT_EQ(d.markers[2].pixel.x, 75);
    // Along (1, 1/2) in the world: right and up on the screen.
    EXPECT_NEAR(static_cast<double>(d.markers[2].directionX), 2 / std::sqrt(5.0), 1e-9);
    // The sign is negative because rows grow downward, while the world direction points up.
    EXPECT_NEAR(static_cast<double>(d.markers[2].directionY), -1 / std::sqrt(5.0), 1e-9);
}

TEST(CurveSampler, UnlockedExplicitHasNoMarkers) {
    FormulaTranslator ft;
    PlotItem p = Compiled(ft, 201, {"", "x", ""}, -5, 5);
    p.LowerEndCircle() = 3;
    // Without lockedInterval, the end-circle request is ignored.
    EXPECT_TRUE(SampleCurve(p, ft, Map()).markers.empty());
}

TEST(CurveSampler, EvaluatedCopyHasNoEndDiscFromItsParameterValue) {
    FormulaTranslator ft;
    ItemArray items;
    int curve = -1, copy = -1;
    ASSERT_EQ(items.AddItem(203, 0, kPi, std::vector<std::string_view>{"A*cos(t)", "sin(t)"}, curve), err::kOk);
    ASSERT_EQ(CompileItem(items.Item(curve), ft), err::kOk);
    // The copy has A replaced by 3 and is stored at index copy.
    ASSERT_EQ(items.EvaluatedCopy(curve, op::kLetterA, 3, copy), err::kOk);
    ASSERT_EQ(items.Item(copy).EvaluatedCopyValue(), 3);  // where the copy keeps A's value
    const CurveDrawing d = SampleCurve(items.Item(copy), ft, Map());
    ASSERT_FALSE(d.runs.empty());
    // The value 3 that the copy keeps must not be taken as an end-circle request, so the copy
    // draws runs but no markers.
    EXPECT_TRUE(d.markers.empty());
}

TEST(CurveSampler, FamilyDrawsEveryMemberAndRestoresItsLetter) {
    FormulaTranslator ft;
    const WorldMap map = Map();
    PlotItem p = Compiled(ft, 201, {"", "x+A", ""}, -5, 5);
    p.isFamily = 1;
    // Letter slot 1 runs from -2 to 2; four steps give the five members -2, -1, 0, 1 and 2.
    p.familyParameter = 1;
    p.familyMin = -2;
    p.familyMax = 2;
    p.familySteps = -4;  // watched
    p.familyDelay = 30;
    // Slot 1 is set to 9 beforehand so that restoring it can be checked.
    ft.SetVariable(1, 9);
    int watched = 0;
    CurveOptions o;
    // Called once per finished member, with the member delay in milliseconds.
    o.watchedMemberDone = [&](int32_t ms) {
        EXPECT_EQ(ms, 30);
        ++watched;
    };
    const CurveDrawing d = SampleCurve(p, ft, map, o);
    EXPECT_EQ(watched, 5);
    ASSERT_EQ(d.runs.size(), 5u);
    for (int m = 0; m < 5; ++m) {
        EXPECT_EQ(d.runs[m].member, m);
        // The members' parameters are -2, -1, 0, 1, 2.
        for (const WorldPoint& w : d.runs[m].world) EXPECT_NEAR(static_cast<double>(w.y - w.x), m - 2.0, 1e-12);
    }
    EXPECT_EQ(ft.GetVariable(1), 9);
}

TEST(CurveSampler, PeriodicItemRepeats) {
    FormulaTranslator ft;
    const WorldMap map = Map();
    PlotItem p = MakeDefaultItem(201);
    p.texts[1] = std::string("x");  // a one-letter literal assigned here trips GCC 12's -Wrestrict at -O3
    p.PeriodicExplicit() = 1;
    // Start 0 and length 2 repeat y = x over each period, which gives y = x - 2 floor(x / 2); for
    // example, x = 3.5 gives 1.5.
    p.PeriodStart() = 0;
    p.PeriodLength() = 2;
    p.lower = -5, p.upper = 5;
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    const CurveDrawing d = SampleCurve(p, ft, map);
    // A saw tooth: each period is one piece, broken where the period restarts.
    EXPECT_GE(d.runs.size(), 5u);
    for (const CurveRun& r : d.runs)
        for (const WorldPoint& w : r.world) EXPECT_NEAR(static_cast<double>(w.y), static_cast<double>(w.x - 2 * std::floor(w.x / 2)), 1e-9);
}

TEST(CurveSampler, PointsOnlyGivesDots) {
    FormulaTranslator ft;
    PlotItem p = Compiled(ft, 201, {"", "sin(x)", ""}, -5, 5);
    CurveOptions o;
    // With connectPoints off, each of the 103 samples becomes a dot of radius 0 instead of part of
    // a run.
    o.connectPoints = false;
    const CurveDrawing d = SampleCurve(p, ft, Map(), o);
    EXPECT_TRUE(d.runs.empty());
    EXPECT_EQ(d.dots.size(), 103u);
    EXPECT_EQ(d.dotRadius, 0);
}

TEST(CurveSampler, StopKeyEndsTheSamplingWithoutMarkers) {
    FormulaTranslator ft;
    PlotItem p = Compiled(ft, 203, {"3cos(t)", "3sin(t)", ""}, 0, 2 * kPi);
    p.LowerEndCircle() = 2;
    p.UpperEndCircle() = 2;
    int polls = 0;
    // The tenth poll returns the stop key. Sampling ends there with the 10 samples taken so far,
    // in one run, and neither end circle is drawn.
    const CurveDrawing d = SampleCurve(p, ft, Map(), {}, [&]() -> int16_t { return ++polls == 10 ? kStopKey : 0; });
    EXPECT_EQ(d.stoppedBy, kStopKey);
    EXPECT_EQ(d.samples, 10);
    EXPECT_TRUE(d.markers.empty());
    ASSERT_EQ(d.runs.size(), 1u);
    EXPECT_EQ(d.runs[0].world.size(), 10u);

    CurveOptions printing;
    // With pollKeys off, the key function is not consulted even though it always returns stop, so
    // the whole curve and both end circles are drawn.
    printing.pollKeys = false;
    polls = 0;
    const CurveDrawing whole = SampleCurve(p, ft, Map(), printing, [&]() -> int16_t { return kStopKey; });
    EXPECT_EQ(whole.stoppedBy, 0);
    EXPECT_EQ(whole.markers.size(), 2u);
}

TEST(CurveSampler, ParametricArrowAtItsT) {
    FormulaTranslator ft;
    PlotItem p = Compiled(ft, 203, {"3cos(t)", "3sin(t)", ""}, 0, 2 * kPi);
    p.ArrowAtT() = 1;
    // At t = pi/2 the point is (0, 3): column 50, row 50 - 30 = 20.
    p.arrowT = kPi / 2;
    p.arrowSizeLess10 = 5;
    const CurveDrawing d = SampleCurve(p, ft, Map());
    ASSERT_EQ(d.markers.size(), 1u);
    EXPECT_EQ(d.markers[0].shape, MarkerShape::DirectionArrow);
    EXPECT_EQ(d.markers[0].sizePx, 15);
    EXPECT_EQ(d.markers[0].pixel.x, 50);
    EXPECT_EQ(d.markers[0].pixel.y, 20);
    // The derivative (-3 sin t, 3 cos t) at pi/2 is (-3, 0), which points left.
    EXPECT_NEAR(static_cast<double>(d.markers[0].directionX), -1, 1e-9);  // moving left at the top
}

struct PenRow {
    const char* name;
    int16_t colour;
    bool printing;
    bool colourPrinting;
    int16_t expected;
};

class CurvePens : public ::testing::TestWithParam<PenRow> {};

// The width is penWidth 2 times resolutionFactor 3, which is 6 on screen and widens to 9 when
// printing with thickening on. The rows show the colour rule: screen colour 7 is kept, index 61
// becomes 0 even on screen, a monochrome printer gets 0, and a colour printer keeps 60.
TEST_P(CurvePens, ColourRule) {
    FormulaTranslator ft;
    PlotItem p = Compiled(ft, 201, {"", "x", ""}, -5, 5);
    p.colour = GetParam().colour;
    p.penWidth = 2;
    CurveOptions o;
    o.printing = GetParam().printing;
    o.colourPrinting = GetParam().colourPrinting;
    o.printThickening = 1;
    o.resolutionFactor = 3;
    const CurveDrawing d = SampleCurve(p, ft, Map(), o);
    EXPECT_EQ(d.pen.colour, GetParam().expected);
    EXPECT_EQ(d.pen.width, GetParam().printing ? 9 : 6);
}

INSTANTIATE_TEST_SUITE_P(Pens, CurvePens,
                         ::testing::Values(PenRow{"Screen", 7, false, true, 7}, PenRow{"Index61", 61, false, true, 0},
                                           PenRow{"MonochromePrinter", 7, true, false, 0},
                                           PenRow{"ColourPrinter", 60, true, true, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarkerRadius, SizeInPixelsOnA1024Device) {
    // The sign of the size is ignored, zero still gives a 1-pixel radius, doubling the device size
    // doubles the radius with rounding up, and the last argument multiplies the result.
    EXPECT_EQ(MarkerRadiusPx(3, 1024, 1), 3);
    EXPECT_EQ(MarkerRadiusPx(-3, 1024, 1), 3);
    EXPECT_EQ(MarkerRadiusPx(0, 1024, 1), 1);
    EXPECT_EQ(MarkerRadiusPx(3, 2048, 1), 7);  // 6.5004 rounds up
    EXPECT_EQ(MarkerRadiusPx(3, 1024, 4), 12);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST(CurveWeb, StairsFromTheSeedWithArrowsOnLongStrokes) {
    FormulaTranslator ft;
    // Web stairs for y = x/2, seeded from slot 2 = 4. The axis segment is (4,0)→(4,2), then the
    // stairs go across to (2,2), down to (2,1) and across to (1,1). Two steps give four strokes.
    PlotItem p = Compiled(ft, 201, {"", "x/2", ""}, -5, 5);
    p.WebDefined() = 1;          // web defined
    p.WebSeedSource() = 2;     // seed from B
    p.WebInitialSegment() = 1;          // initial segment from the axis
    p.WebArrows() = 1;          // arrows
    p.arrowSizeLess10 = -5;
    p.webSteps = 2;
    p.colour2 = 9;
    ft.SetVariable(2, 4);
    const CurveDrawing d = SampleCurve(p, ft, Map());
    ASSERT_EQ(d.web.size(), 4u);
    auto is = [](const WebSegment& s, int x0, int y0, int x1, int y1) {
        return s.from.x == x0 && s.from.y == y0 && s.to.x == x1 && s.to.y == y1;
    };
    EXPECT_TRUE(is(d.web[0], 90, 50, 90, 30));  // (4,0) up to (4,2)
    EXPECT_TRUE(is(d.web[1], 90, 30, 70, 30));  // across to (2,2)
    EXPECT_TRUE(is(d.web[2], 70, 30, 70, 40));  // down to (2,1)
    EXPECT_TRUE(is(d.web[3], 70, 40, 60, 40));  // across to (1,1)
    // The first stroke is 20 pixels long and gets an arrow, so 4 × |arrowSizeLess10| = 20 pixels
    // is enough for one.
    EXPECT_TRUE(d.web[0].arrow);
    EXPECT_TRUE(d.web[1].arrow);
    EXPECT_FALSE(d.web[2].arrow);  // 10 pixels, shorter than 4 x 5
    EXPECT_EQ(d.webPen.colour, 9);
    EXPECT_EQ(d.webArrowPx, 5);
    // The X slot reads 0 again after the web evaluated X at 4, 2 and 1.
    EXPECT_EQ(ft.GetVariable(op::kLetterX - op::kAt), 0);
}

TEST(CurveWeb, StrokesOutsideTheImageAreSkippedAndUndefinedStops) {
    FormulaTranslator ft;
    PlotItem p = Compiled(ft, 201, {"", "3x", ""}, -5, 5);
    p.WebDefined() = 1;
    p.WebSeedSource() = -1;  // constant seed
    p.WebSeed() = 1;
    p.webSteps = 3;
    const CurveDrawing d = SampleCurve(p, ft, Map());
    // (1,1)->(1,3)->(3,3)->(3,9): the vertical at x = 3 is inside, limited to the
    // top; (3,9)->(9,9) lies above the image; (9,9)->(9,27) right of it.
    ASSERT_EQ(d.web.size(), 3u);
    // The stroke from (3,3) up toward (3,9) is cut at the top row.
    EXPECT_EQ(d.web[2].to.y, 0);

    PlotItem q = Compiled(ft, 201, {"", "ln(x)", ""}, -5, 5);
    q.WebDefined() = 1;
    q.WebSeedSource() = -1;
    q.WebSeed() = 0.5L;
    q.webSteps = 10;
    // ln(0.5) < 0, then ln of a negative number is undefined: two strokes only.
    EXPECT_EQ(SampleCurve(q, ft, Map()).web.size(), 2u);
}

}  // namespace
}  // namespace zv
