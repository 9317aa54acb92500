// Interpolating polynomials: creation, fitting, editing limits, storage.
#include <gtest/gtest.h>

#include "plot/CompileItem.h"
#include "support/RealNear.h"
#include "plot2d/Polynomial.h"
#include "support/SquareMap.h"

namespace zv {
namespace {
using test::NearReal;

// Buffers are allocated before the points are written. The degree is one less than the number of
// points, so three points give degree 2.
PlotItem Through(std::initializer_list<Vec3> pts) {
    PlotItem p = MakeDefaultItem(201);
    p.InterpolatingPolynomial() = 1;
    AllocateItemBuffers(p);
    int k = 0;
    for (const Vec3& v : pts) p.points[k++] = v;
    p.PolynomialDegree() = static_cast<int16_t>(k - 1);
    return p;
}

TEST(Polynomial, FitsThroughItsPoints) {
    // The parabola y = 1 + x^2 passes through (-1, 2), (0, 1) and (2, 5), so the coefficients in
    // ascending powers are 1, 0, 1 and every higher one is 0.
    PlotItem p = Through({{-1, 2, 0}, {0, 1, 0}, {2, 5, 0}});
    ASSERT_TRUE(FitPolynomial(p));
    EXPECT_TRUE(NearReal(p.reals[0], 1, 1e-15L));
    EXPECT_TRUE(NearReal(p.reals[1], 0, 1e-15L));
    EXPECT_TRUE(NearReal(p.reals[2], 1, 1e-15L));
    EXPECT_EQ(p.reals[3], 0);
}

TEST(Polynomial, NinePointsOfACubic) {
    PlotItem p = MakeDefaultItem(201);
    p.InterpolatingPolynomial() = 1;
    AllocateItemBuffers(p);
    // Nine points at x = -4..4 on 0.5x^3 - x + 2. A degree 8 fit must recover 2, -1, 0, 0.5 and
    // zeros above, with a looser tolerance than the three-point case.
    for (int k = 0; k < 9; ++k) {
        const Real x = k - 4;
        p.points[k] = {x, 0.5L * x * x * x - x + 2, 0};
    }
    p.PolynomialDegree() = 8;
    ASSERT_TRUE(FitPolynomial(p));
    const Real expected[9] = {2, -1, 0, 0.5L, 0, 0, 0, 0, 0};
    for (int k = 0; k < 9; ++k) EXPECT_TRUE(NearReal(p.reals[k], expected[k], 1e-9L)) << k;
}

TEST(Polynomial, SameXLeavesTheCoefficients) {
    PlotItem p = Through({{-1, 2, 0}, {0, 1, 0}, {2, 5, 0}});
    ASSERT_TRUE(FitPolynomial(p));
    const std::vector<Real> before = p.reals;
    // x = 0 is already one of the points. The call still succeeds and the count rises to four, but
    // the coefficients stay as they were.
    ASSERT_EQ(AddPolynomialPoint(p, {0, 7}), err::kOk);
    EXPECT_EQ(p.PolynomialDegree(), 3);
    EXPECT_EQ(p.reals, before);
}

TEST(Polynomial, BetweenTwoAndNinePoints) {
    PlotItem p = Through({{0, 0, 0}, {1, 1, 0}});
    // Two points is the minimum, so removing one is refused; index 5 does not exist.
    EXPECT_EQ(RemovePolynomialPoint(p, 0), err::kPorLoMenosDos);
    EXPECT_EQ(RemovePolynomialPoint(p, 5), err::kNadaQueMostrar);
    // Seven more points reach nine, the limit, so a tenth is refused. Removing index 0 then shifts
    // the others down and leaves eight points, degree 7.
    for (int k = 2; k < 9; ++k) ASSERT_EQ(AddPolynomialPoint(p, {Real(k), Real(k)}), err::kOk);
    EXPECT_EQ(AddPolynomialPoint(p, {20, 1}), err::kNoHayEspacio);
    ASSERT_EQ(RemovePolynomialPoint(p, 0), err::kOk);
    EXPECT_EQ(p.points[0].x, 1);
    EXPECT_EQ(p.PolynomialDegree(), 7);
}

TEST(Polynomial, NewItemSpreadOverTheViewAndCompiled) {
    ItemArray a;
    ViewRect v;
    // With centre (1, 2) and half sizes 10 and 5, the first point lies 7 left of the centre x and
    // the second lies 3 below the centre y.
    v.centreX = 1, v.centreY = 2, v.halfWidth = 10, v.halfHeight = 5;
    int i = -1;
    ASSERT_EQ(AddPolynomialItem(a, v, i), err::kOk);
    PlotItem& p = a.Item(i);
    EXPECT_TRUE(p.IsPolynomial());
    EXPECT_EQ(p.PolynomialDegree(), 2);
    EXPECT_EQ(p.PolynomialPointSize(), 2);
    EXPECT_EQ(p.PolynomialSerial(), 1);
    EXPECT_EQ(p.points[0].x, 1 - 7);
    EXPECT_EQ(p.points[1].y, 2 - 3);
    FormulaTranslator ft;
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    // The compiled curve is evaluated at x = 1; through its three new points it gives -1.
    ft.SetVariable(op::kLetterX - op::kAt, 1);
    ASSERT_TRUE(ft.EvaluateTree(p.trees[kTreeY].get()));
    EXPECT_TRUE(NearReal(p.trees[kTreeY]->value.re, -1, 1e-15L));
    // Each new polynomial item takes the next serial.
    ASSERT_EQ(AddPolynomialItem(a, v, i), err::kOk);
    EXPECT_EQ(a.Item(i).PolynomialSerial(), 2);
}

TEST(Polynomial, FoundWithinFourPixels) {
    const WorldMap map = testsupport::SquareMap(101);
    PlotItem p = Through({{-1, 2, 0}, {0, 1, 0}, {2, 5, 0}});
    // Point (0, 1) sits at pixel (50, 40). Being 4 pixels off on both axes still finds index 1;
    // being 5 pixels off on x finds none.
    EXPECT_EQ(FindPolynomialPoint(p, map, 54, 36), 1);
    EXPECT_EQ(FindPolynomialPoint(p, map, 55, 40), -1);
}

TEST(Polynomial, StoredPointsRefitToTheSameCurve) {
    PlotItem p = Through({{-1, 2, 0}, {0, 1, 0}, {2, 5, 0}});
    ASSERT_TRUE(FitPolynomial(p));
    BinaryWriter w;
    PackPlotItem(p, w);
    BinaryReader r(w.bytes());
    PlotItem back;
    ASSERT_EQ(UnpackPlotItem(r, back), err::kOk);
    // After unpacking, a fresh fit must give the same coefficients to within 1e-18.
    ASSERT_TRUE(FitPolynomial(back));
    for (int k = 0; k < 9; ++k) EXPECT_TRUE(NearReal(back.reals[k], p.reals[k], 1e-18L)) << k;
}

}  // namespace
}  // namespace zv
