// The six sums, the interval fields and the measures of one curve.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/AnalysisSupport.h"
#include "analysis/Measures.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::Curve;
using test::NearReal;
constexpr Real kPi = std::numbers::pi_v<Real>;

// With one subinterval on [0, 1] for x^2, each rule uses one evaluation pattern. Left samples x =
// 0 and gives 0. Midpoint samples 0.5 and gives 0.25. Right samples 1 and gives 1. Trapezoid
// averages the ends: (0 + 1) / 2 = 0.5. Parabolic weights 1, 4, 1: (0 + 4·0.25 + 1) / 6 = 1/3. The
// random sum can only be bounded.
TEST(IntegrateSums, SixSumsOfXSquaredWithOneSubinterval) {
    FormulaTranslator ft;
    Tree t;
    ASSERT_EQ(ft.ParseFormula("x^2", t), err::kOk);
    // The variable slot is the letter's offset from kAt. Setting x to 3 before the sums lets the
    // last check prove that the sums put x back.
    ft.SetVariable(op::kLetterX - op::kAt, 3);
    // A fixed seed makes the random sum the same on every run.
    RandomSource random(7);
    const IntegralSums s = IntegrateSums(ft, t.get(), op::kLetterX, 0, 1, 1, random);
    EXPECT_EQ(s.sums[kSumLeft], 0);
    EXPECT_EQ(s.sums[kSumMidpoint], 0.25L);
    EXPECT_EQ(s.sums[kSumRight], 1);
    EXPECT_EQ(s.sums[kSumTrapezoid], 0.5L);
    EXPECT_TRUE(NearReal(s.sums[kSumParabolic], 1.0L / 3, 1e-18L));
    EXPECT_GE(s.sums[kSumRandom], 0);
    EXPECT_LT(s.sums[kSumRandom], 1);
    EXPECT_FALSE(s.interrupted);
    EXPECT_EQ(ft.GetVariable(op::kLetterX - op::kAt), 3);
}

// The integrand is always 1, and the stop poll answers kStopKey at once. So of a million
// subintervals only a part is summed: the left sum stays below the full value 1 and the result is
// marked interrupted.
TEST(IntegrateSums, TheStopKeyLeavesPartialSums) {
    RandomSource random;
    const Integrand one = [](Real, Real& v) { v = 1; return true; };
    const IntegralSums s = IntegrateFunction(one, 0, 1, 1000000, random, [] { return kStopKey; });
    EXPECT_TRUE(s.interrupted);
    EXPECT_LT(s.sums[kSumLeft], 1);
}

// With four subintervals of [-1, 0], the left points are -1, -0.75, -0.5 and -0.25, where sqrt is
// undefined. Each counts as zero, so the left sum is exactly 0.
TEST(IntegrateSums, UndefinedPointsCountZero) {
    FormulaTranslator ft;
    Tree t;
    ASSERT_EQ(ft.ParseFormula("sqrt(x)", t), err::kOk);
    RandomSource random;
    const IntegralSums s = IntegrateSums(ft, t.get(), op::kLetterX, -1, 0, 4, random);
    EXPECT_EQ(s.sums[kSumLeft], 0);
}

TEST(ReadInterval, FieldsAndTheirErrors) {
    FormulaTranslator ft;
    IntervalFields f;
    // "0@K" gives the value 0 tied to slot 11, the offset of K from '@'.
    ASSERT_EQ(ReadInterval(ft, "0@K", "pi/2", "10", f), err::kOk);
    EXPECT_EQ(f.lower, 0);
    EXPECT_EQ(f.link, 11);
    EXPECT_TRUE(NearReal(f.upper, kPi / 2, 1e-15L));
    EXPECT_EQ(f.n, 10);
    // Equal bounds are refused. The remainder by 1000 drops the thousands part, which names the
    // field, so only the kind of error is compared.
    EXPECT_EQ(ReadInterval(ft, "1", "1", "10", f) % 1000, err::kDatosInconsistentes);
    // Zero subintervals are out of limits, and 3000 is added to mark the third field.
    EXPECT_EQ(ReadInterval(ft, "0", "1", "0", f), 3000 + err::kFueraDeLimites);
    EXPECT_EQ(ReadInterval(ft, "0", "1", "1", f), err::kOk);  // n = 1 is the least
}

// Each row checks a measure against a closed form. The cone's volume is π∫x²dx = π/3. The cylinder
// of radius 1 and height 2 has volume 2π. The clockwise circle still gives the sector area π. The
// axis is given as three coefficients, and doubling the middle one must not change the volume or
// the area.
TEST(MeasureCurve, KnownMeasures) {
    struct Row {
        const char* name;
        MeasureKind kind;
        const char* formula;
        Real lo, hi;
        Axis axis;
        Real expected;
    };
    const Row rows[] = {
        {"arc length of y = x", MeasureKind::ArcLength, "x", 0, 1, {}, std::sqrt(2.0L)},
        {"arc length of the unit circle", MeasureKind::ArcLength, "r=1", 0, 2 * kPi, {}, 2 * kPi},
        {"sector of the unit circle", MeasureKind::Sector, "x=cos(t);y=sin(t)", 0, 2 * kPi, {}, kPi},
        {"sector of the unit circle clockwise", MeasureKind::Sector, "x=cos(t);y=-sin(t)", 0, 2 * kPi, {}, kPi},
        {"volume of y = 1 about y = 0", MeasureKind::Volume, "1", 0, 1, {0, 1, 0}, kPi},
        {"volume of y = 1 about 2y = 0", MeasureKind::Volume, "1", 0, 1, {0, 2, 0}, kPi},
        {"area of y = 1 about y = 0", MeasureKind::Surface, "1", 0, 1, {0, 1, 0}, 2 * kPi},
        {"area of y = 1 about 2y = 0", MeasureKind::Surface, "1", 0, 1, {0, 2, 0}, 2 * kPi},
        {"cone: y = x about the x-axis", MeasureKind::Volume, "x", 0, 1, {0, 1, 0}, kPi / 3},
        {"cylinder about the y-axis: x = 1 as a parametric line", MeasureKind::Volume, "x=1;y=t", 0, 2, {1, 0, 0},
         2 * kPi},
    };
    for (const Row& r : rows) {
        FormulaTranslator ft;
        RandomSource random;
        const PlotItem item = Curve(ft, r.formula, r.lo, r.hi);
        // The tolerance 1e-9 leaves room for the error of 100 subintervals.
        const MeasureResult m = MeasureCurve(r.kind, item, ft, r.lo, r.hi, 100, r.axis, random);
        ASSERT_EQ(m.code, err::kOk) << r.name;
        EXPECT_TRUE(NearReal(m.value, r.expected, 1e-9L)) << r.name;
    }
}

TEST(MeasureCurve, AnAxisWithoutDirectionIsRefused) {
    FormulaTranslator ft;
    RandomSource random;
    const PlotItem item = Curve(ft, "x", 0, 1);
    // With both leading coefficients zero, the axis {0, 0, 1} has no direction, so the volume is
    // refused before any sum.
    EXPECT_EQ(MeasureCurve(MeasureKind::Volume, item, ft, 0, 1, 10, Axis{0, 0, 1}, random).code,
              err::kDatosInconsistentes);
    EXPECT_EQ(MeasureKey(MeasureKind::Sector), 55);
    EXPECT_EQ(MeasureLabelString(MeasureKind::Volume), 199);
}

}  // namespace
}  // namespace zv
