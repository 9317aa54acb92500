// Zeros, extremes and intersections found by scanning the 101 cells.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/AnalysisSupport.h"
#include "analysis/BisectRoot.h"
#include "analysis/ExtremeSearch.h"
#include "analysis/IntersectionSearch.h"
#include "analysis/ZeroSearch.h"
#include "plot/CompileItem.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::Curve;
using test::NearReal;
constexpr Real kHalfHeight = 5;  // a new window's view

// Each row fixes one outcome of BisectRoot. For x^2-2 on [1, 2], f(1) = -1 and f(2) = 2, so √2 is
// found. x^2+1 is positive at both ends. 1/x changes sign across a pole without getting small.
// sqrt probes an undefined point. A zero at an end counts as found for sin and 1-x, but gives
// kFlatEnd for -x^2 and for 0.
TEST(BisectRoot, CodesByWhatTheCellHolds) {
    FormulaTranslator ft;
    struct Row {
        const char* name;
        const char* formula;
        Real a, b;
        int code;
        Real root;
    };
    const Row rows[] = {
        {"sign change", "x^2-2", 1, 2, rootcode::kFound, std::sqrt(2.0L)},
        {"no sign change", "x^2+1", -1, 1, rootcode::kNoSignChange, 0},
        {"pole", "1/x", -1, 0.5, rootcode::kNotSmall, 0},
        {"undefined probe", "sqrt(x)", -1, 1, rootcode::kUndefined, 0},
        {"zero at the near end of a rising function", "sin(x)", 0, 0.5, rootcode::kFound, 0},
        {"zero at the far end of a falling function", "1-x", 0, 1, rootcode::kFound, 1},
        {"flat: a zero end, no sign change", "-x^2", 0, 1, rootcode::kFlatEnd, 0},
        {"flat: zero everywhere", "0", 0, 1, rootcode::kFlatEnd, 0},
    };
    for (const Row& r : rows) {
        Tree t;
        ASSERT_EQ(ft.ParseFormula(r.formula, t), err::kOk) << r.name;
        // x is set to 7 before every call, including failing ones, so each row can check that the
        // call restores it.
        ft.SetVariable(op::kLetterX - op::kAt, 7);
        const RootResult got = BisectRoot(ft, t.get(), op::kLetterX, r.a, r.b, 1e-18L);
        EXPECT_EQ(got.code, r.code) << r.name;
        // Only found roots are compared; for the other codes the returned root is not checked.
        if (r.code == rootcode::kFound) {
            EXPECT_TRUE(NearReal(got.root, r.root, 1e-15L)) << r.name;
        }
        EXPECT_EQ(ft.GetVariable(op::kLetterX - op::kAt), 7) << r.name << ": x is put back";
    }
}

// The zeros of x^2-2 on [-3, 3] are ±√2. Calls that share one cell counter return -√2, then √2,
// and then -√2 again, so the search starts over after the last zero.
TEST(ZeroSearch, XSquaredMinusTwoAlternates) {
    FormulaTranslator ft;
    const PlotItem f = Curve(ft, "x^2-2", -3, 3);
    // The cell is passed by reference and carries the search position from one call to the next.
    int cell = 0;
    const Real expected[] = {-std::sqrt(2.0L), std::sqrt(2.0L), -std::sqrt(2.0L)};
    for (Real e : expected) {
        const FoundPoint z = NextZero(f, ft, kHalfHeight, cell);
        ASSERT_EQ(z.code, err::kOk);
        EXPECT_TRUE(NearReal(z.x, e, 1e-15L));
        EXPECT_TRUE(NearReal(z.y, 0, 1e-15L));
    }
}

// AllZeros is run on each row. x^2 touches zero without crossing and is still found. Lifting it by
// 1e-10 gives none. A pole is not a zero. A zero function gives kDemasiado. For sin on [0, 2π],
// the zeros 0, π and 2π fall on cell ends and are each listed once.
TEST(ZeroSearch, EdgeCases) {
    struct Row {
        const char* name;
        const char* formula;
        Real lo, hi;
        ErrorCode code;
        std::vector<Real> zeros;
    };
    const Real pi = std::numbers::pi_v<Real>;
    const Row rows[] = {
        {"touching zero through the derivative", "x^2", -1, 1, err::kOk, {0}},
        {"lifted just off the axis", "x^2+0.0000000001", -1, 1, err::kNoSeEncontro, {}},
        {"a pole is no zero", "1/x", -1, 1, err::kNoSeEncontro, {}},
        {"zero everywhere", "0", 0, 1, err::kDemasiado, {}},
        {"zeros on the cells' ends, rising from 0", "sin(x)", 0, 2 * pi, err::kOk, {0, pi, 2 * pi}},
    };
    for (const Row& r : rows) {
        FormulaTranslator ft;
        const PlotItem f = Curve(ft, r.formula, r.lo, r.hi);
        const std::vector<FoundPoint> zeros = AllZeros(f, ft, kHalfHeight);
        // A failure comes back as a single entry that carries the code instead of a point.
        if (r.code != err::kOk) {
            ASSERT_EQ(zeros.size(), 1u) << r.name;
            EXPECT_EQ(zeros[0].code, r.code) << r.name;
            continue;
        }
        ASSERT_EQ(zeros.size(), r.zeros.size()) << r.name;
        for (std::size_t i = 0; i < zeros.size(); ++i) {
            EXPECT_EQ(zeros[i].code, err::kOk) << r.name;
            EXPECT_TRUE(NearReal(zeros[i].x, r.zeros[i], 1e-14L)) << r.name << " zero " << i;
        }
    }
}

TEST(ZeroSearch, SegmentsAndLines) {
    FormulaTranslator ft;
    // With the four texts taken as the ends (-1, -2) and (3, 2), y rises by 1 for each unit of x,
    // so y is 0 at x = 1.
    const PlotItem segment = test::Compiled(ft, 205, {"-1", "-2", "3", "2"});
    int cell = 0;
    const FoundPoint z = NextZero(segment, ft, kHalfHeight, cell);
    ASSERT_EQ(z.code, err::kOk);
    EXPECT_TRUE(NearReal(z.x, 1, 1e-15L));
    // A vertical segment crossing the axis has its zero at once; one above it none.
    EXPECT_EQ(NextZero(test::Compiled(ft, 205, {"2", "-1", "2", "1"}), ft, kHalfHeight, cell).x, 2);
    EXPECT_EQ(NextZero(test::Compiled(ft, 205, {"2", "1", "2", "3"}), ft, kHalfHeight, cell).code,
              err::kNoSeEncontro);
    PlotItem line = test::Compiled(ft, 208, {"1", "1", "2"});  // x + y = 2 drawn over [-5, 5]
    // x + y = 2 meets y = 0 at x = 2, which lies inside the range set here after compiling.
    line.lower = -5, line.upper = 5;
    EXPECT_TRUE(NearReal(NextZero(line, ft, kHalfHeight, cell).x, 2, 1e-15L));
    // Kind 203 is not searched for zeros; NextZero answers kSeleccioneAlgo instead of a point.
    EXPECT_EQ(NextZero(test::Compiled(ft, 203, {"t", "t"}), ft, kHalfHeight, cell).code, err::kSeleccioneAlgo);
}

// For x^3-3x the derivative 3x^2-3 vanishes at ±1, where y is 2 and -2. The extremes come in order
// of x.
TEST(ExtremeSearch, CubicHasItsTwoExtremes) {
    FormulaTranslator ft;
    const PlotItem f = Curve(ft, "x^3-3x", -3, 3);
    const std::vector<Extreme> e = AllExtremes(f, ft, ExtremeOf::Y);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_TRUE(NearReal(e[0].x, -1, 1e-14L));
    EXPECT_TRUE(NearReal(e[0].y, 2, 1e-14L));
    EXPECT_TRUE(NearReal(e[1].x, 1, 1e-14L));
    EXPECT_TRUE(NearReal(e[1].y, -2, 1e-14L));
    EXPECT_EQ(ExtremeKey(201, ExtremeOf::Y), 30);
}

TEST(ExtremeSearch, CurvesInTByCoordinate) {
    FormulaTranslator ft;
    const Real pi = std::numbers::pi_v<Real>;
    // The ellipse (2cos t, sin t): x is largest at t = 0 and smallest at t = pi.
    const PlotItem ellipse = Curve(ft, "x=2cos(t);y=sin(t)", -0.5, 2 * pi - 0.5);
    // Starting the range at -0.5 places t = 0 inside it. There x = 2 and y = 0, so r = hypot(2, 0)
    // = 2.
    int cell = 0;
    const Extreme x = NextExtreme(ellipse, ft, ExtremeOf::X, cell);
    ASSERT_EQ(x.code, err::kOk);
    EXPECT_TRUE(NearReal(x.t, 0, 1e-14L));
    EXPECT_TRUE(NearReal(x.x, 2, 1e-14L));
    EXPECT_TRUE(NearReal(x.r, 2, 1e-14L));
    // r of the polar rose 1 + cos t is largest at t = 0 (range chosen to hold 0 inside a cell).
    const PlotItem cardioid = Curve(ft, "r=1+cos(t)", -1, 1);
    // The counter is reset so the new curve is searched from its first cell.
    cell = 0;
    const Extreme r = NextExtreme(cardioid, ft, ExtremeOf::R, cell);
    ASSERT_EQ(r.code, err::kOk);
    EXPECT_TRUE(NearReal(r.r, 2, 1e-14L));
    EXPECT_EQ(ExtremeKey(202, ExtremeOf::R), 33);
    EXPECT_STREQ(ExtremeLabelTail(202, ExtremeOf::X), " x: (x,y,r,t)");
}

TEST(IntersectionSearch, RightAngleOfTheDiagonals) {
    FormulaTranslator ft;
    // x and -x meet only at the origin, and their directions (1, 1) and (1, -1) are at right
    // angles.
    const PlotItem a = Curve(ft, "x", -1, 1.5), b = Curve(ft, "-x", -1, 1.5);
    const std::vector<Intersection> found = AllIntersections(a, b, ft, SearchView{});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(NearReal(found[0].x, 0, 1e-12L));  // the tolerance is 1e-13 of the half width
    EXPECT_TRUE(NearReal(found[0].y, 0, 1e-12L));
    ASSERT_TRUE(found[0].angleDefined);
    EXPECT_TRUE(NearReal(found[0].angle, std::numbers::pi_v<Real> / 2, 1e-15L));
}

TEST(IntersectionSearch, PairsOfRoles) {
    struct Row {
        const char* name;
        int16_t kindA;
        std::vector<std::string> textsA;
        Real loA, hiA;
        int16_t kindB;
        std::vector<std::string> textsB;
        Real loB, hiB;
        ErrorCode code;
        Real x, y;
    };
    const Row rows[] = {
        {"bounds that do not overlap", 201, {"", "x"}, -2, -1, 201, {"", "-x"}, 1, 2, err::kNoSeEncontro, 0, 0},
        {"function and parametric", 201, {"", "x+1"}, -3, 3, 203, {"t", "-t"}, -3, 3, err::kOk, -0.5, 0.5},
        {"parametric and function", 203, {"t", "-t"}, -3, 3, 201, {"", "x+1"}, -3, 3, err::kOk, -0.5, 0.5},
        {"function and implicit", 201, {"", "x-1"}, 0.1, 3, 204, {"", "", "", "", "xx+yy=1"}, 0, 1, err::kOk, 1, 0},
        {"vertical segment and function", 205, {"0.5", "-1", "0.5", "1"}, 0, 1, 201, {"", "x"}, -3, 3, err::kOk,
         0.5, 0.5},
        {"vertical segment and parametric", 205, {"0.5", "-1", "0.5", "1"}, 0, 1, 203, {"t", "t"}, -3, 3, err::kOk,
         0.5, 0.5},
        {"vertical line and implicit", 208, {"1", "0", "0.6"}, 0, 1, 204, {"", "", "", "", "xx+yy=1"}, 0, 1, err::kOk,
         0.6, -0.8},
        {"two parametric curves are not searched", 203, {"t", "t"}, -1, 1, 203, {"t", "-t"}, -1, 1,
         err::kNoSeEncontro, 0, 0},
        {"two implicit curves are not searched", 204, {"", "", "", "", "xx+yy=1"}, 0, 1, 204,
         {"", "", "", "", "x=y"}, 0, 1, err::kNoSeEncontro, 0, 0},
    };
    for (const Row& r : rows) {
        FormulaTranslator ft;
        // Texts and bounds are written into default items before CompileItem, so the compiled
        // trees and ranges come from the row.
        PlotItem a = MakeDefaultItem(r.kindA), b = MakeDefaultItem(r.kindB);
        for (std::size_t i = 0; i < r.textsA.size(); ++i) a.texts[i] = r.textsA[i];
        for (std::size_t i = 0; i < r.textsB.size(); ++i) b.texts[i] = r.textsB[i];
        a.lower = r.loA, a.upper = r.hiA, b.lower = r.loB, b.upper = r.hiB;
        ASSERT_EQ(CompileItem(a, ft), err::kOk) << r.name;
        ASSERT_EQ(CompileItem(b, ft), err::kOk) << r.name;
        int cell = 0;
        const Intersection got = NextIntersection(a, b, ft, SearchView{}, cell);
        EXPECT_EQ(got.code, r.code) << r.name;
        if (r.code != err::kOk) continue;
        EXPECT_TRUE(NearReal(got.x, r.x, 1e-12L)) << r.name;
        EXPECT_TRUE(NearReal(got.y, r.y, 1e-12L)) << r.name;
    }
}

TEST(IntersectionSearch, AngleUndefinedForAZeroDirection) {
    Real angle = 1;
    // A zero direction leaves the angle undefined, and AngleBetween returns false.
    EXPECT_FALSE(AngleBetween(0, 0, 1, 0, angle));
    ASSERT_TRUE(AngleBetween(1, 0, -1, 0, angle));
    // The cosine is limited, so opposite directions give just under pi.
    EXPECT_LT(angle, std::numbers::pi_v<Real>);
    EXPECT_TRUE(NearReal(angle, std::numbers::pi_v<Real>, 1e-6L));
}

TEST(IntersectionSearch, TheSameItemTwiceFindsNothing) {
    FormulaTranslator ft;
    const PlotItem a = Curve(ft, "x", -1, 1);
    int cell = 0;
    // An item paired with itself meets everywhere, and it is reported as no intersection.
    EXPECT_EQ(NextIntersection(a, a, ft, SearchView{}, cell).code, err::kNoSeEncontro);
}

}  // namespace
}  // namespace zv
