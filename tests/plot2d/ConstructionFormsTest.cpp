// What the family, web and polynomial-point dialogs show, and the point
// dialog's buttons.
#include <gtest/gtest.h>

#include <string>

#include "plot2d/ConstructionForms.h"
#include "plot2d/Polynomial.h"

namespace zv {
namespace {

// Kind 201 is marked interpolating with degree 2 and serial 4, and three points (-1,1), (0,0),
// (1,1) are fitted. The coefficients test expects 0, 0 and 1, i.e. y = x^2. Text 4 holds the title
// used in the coefficient window's caption.
PlotItem Polynomial3() {
    PlotItem p = MakeDefaultItem(201);
    p.InterpolatingPolynomial() = 1;
    p.PolynomialDegree() = 2;
    p.PolynomialSerial() = 4;
    AllocateItemBuffers(p);
    p.points[0] = {-1, 1, 0};
    p.points[1] = {0, 0, 0};
    p.points[2] = {1, 1, 0};
    EXPECT_TRUE(FitPolynomial(p));
    p.texts[4] = "polin\xF3mica #4";
    return p;
}

TEST(FamilyForm, ShowsTheFamilyAndDefinesItAgainUnchanged) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(204);
    p.texts[4] = "xx+yy=13";
    ASSERT_EQ(DefineFamily(p, {"c", "-1.5", "2", "12", "40", true}, ft), 0);
    // A default NumberFormat shows five decimals, and the letter comes back upper-cased.
    const FamilyFields f = MakeFamilyFields(p, NumberFormat{});
    EXPECT_EQ(f.letter, "C");
    EXPECT_EQ(f.minimum, "-1.50000");
    EXPECT_EQ(f.maximum, "2.00000");
    EXPECT_EQ(f.steps, "12");
    EXPECT_EQ(f.delay, "40");
    EXPECT_TRUE(f.watch);
    const ItemRecord before = p;
    // Feeding the shown fields back must leave the stored family unchanged; its steps are stored
    // as -12 here.
    ASSERT_EQ(DefineFamily(p, f, ft), 0);
    EXPECT_EQ(p.familyParameter, before.familyParameter);
    EXPECT_EQ(p.familySteps, -12);
    EXPECT_EQ(p.familyMin, before.familyMin);
    EXPECT_EQ(p.familyMax, before.familyMax);
    EXPECT_EQ(p.familyDelay, 40);
    EXPECT_EQ(FamilyCaption(p), "familia [xx+yy=13");
}

TEST(FamilyForm, EdgeList) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(201);
    FamilyFields f = MakeFamilyFields(p, NumberFormat{});
    f.letter = "R";
    int control = 0;
    // "R" is refused with kFueraDeLimites, and control 214 is reported as the field at fault.
    EXPECT_EQ(DefineFamily(p, f, ft, &control), err::kFueraDeLimites);
    EXPECT_EQ(control, 214);
    f.letter = "q";
    f.minimum = "2";
    f.maximum = "1";
    // A minimum above the maximum is refused and the item does not become a family.
    EXPECT_EQ(DefineFamily(p, f, ft, &control), err::kDatosInconsistentes);
    EXPECT_EQ(p.isFamily, 0);
}

struct WebRow {
    const char* name;
    int16_t source;  // offset 24 as stored
    int row;         // the combo row shown
    bool constant;
};

// A constant seed is stored as the bitwise complement of its combo row, so ~0 gives row 0 and ~10
// gives row 10. A positive source n is a parameter shown on row n - 1, so 1 gives row 0 and 23
// gives row 22.
const WebRow kWebRows[] = {
    {"ConstantFirstRow", ~int16_t(0), 0, true},
    {"ConstantRowK", ~int16_t(10), 10, true},
    {"ParameterA", 1, 0, false},
    {"ParameterW", 23, 22, false},
};

class WebForm : public ::testing::TestWithParam<WebRow> {};

TEST_P(WebForm, ShowsTheWebAndDefinesItAgainUnchanged) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(201);
    p.texts[1] = "2.8x(1-x)";
    p.WebSeedSource() = GetParam().source;
    p.WebSeed() = 0.25L;
    p.webSteps = 30;
    p.arrowSizeLess10 = 2;
    p.WebArrows() = 1;
    const WebFields w = MakeWebFields(p, NumberFormat{});
    EXPECT_EQ(w.constantSeed, GetParam().constant);
    EXPECT_EQ(w.parameterIndex, GetParam().row);
    EXPECT_EQ(w.seed, "0.25000");
    EXPECT_EQ(w.steps, "30");
    // The arrow size is shown as the stored value plus 10, so 2 gives "12".
    EXPECT_EQ(w.arrowSize, "12");
    EXPECT_TRUE(w.arrows);
    EXPECT_FALSE(w.initialSegment);
    ASSERT_EQ(DefineWeb(p, w, ft), 0);
    EXPECT_EQ(p.WebSeedSource(), GetParam().source);
    EXPECT_EQ(p.WebSeed(), 0.25L);
    EXPECT_EQ(p.webSteps, 30);
    EXPECT_EQ(p.arrowSizeLess10, 2);
    EXPECT_EQ(WebCaption(p), "red [2.8x(1-x)]");
}

INSTANTIATE_TEST_SUITE_P(Seeds, WebForm, ::testing::ValuesIn(kWebRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PolynomialPoint, MovesAddsAndDeletes) {
    FormulaTranslator ft;
    PlotItem p = Polynomial3();
    const PolynomialPointFields shown = MakePolynomialPointFields({p.points[2].x, p.points[2].y}, NumberFormat{});
    EXPECT_EQ(shown.x, "1.00000");
    EXPECT_EQ(shown.y, "1.00000");

    int focus = -1;
    // Moving point 2 to (1,4) refits the polynomial, and focus 0 marks success.
    EXPECT_EQ(AcceptPolynomialPoint(p, 2, {"1", "2*2"}, ft, &focus), 0);
    EXPECT_EQ(focus, 0);
    EXPECT_EQ(p.points[2].y, 4);
    EXPECT_NEAR(static_cast<double>(p.reals[1]), 1.5, 1e-12);  // y = 1.5x + 2.5x^2 through (-1,1), (0,0), (1,4)

    // Index -1 adds a point, and four points raise the degree to 3.
    EXPECT_EQ(AcceptPolynomialPoint(p, -1, {"2", "0"}, ft, &focus), 0);
    EXPECT_EQ(p.PolynomialDegree(), 3);

    // A failure in the x field points the focus at 211 and one in the y field at 212; neither
    // changes the points.
    EXPECT_EQ(AcceptPolynomialPoint(p, -1, {"sin(", "0"}, ft, &focus), err::kFaltaParentesis);
    EXPECT_EQ(focus, 211);
    EXPECT_NE(AcceptPolynomialPoint(p, 0, {"0.5", "2+"}, ft, &focus), 0);
    EXPECT_EQ(focus, 212);
    EXPECT_EQ(p.points[0].x, -1) << "a refused point changes nothing";
    EXPECT_EQ(p.PolynomialDegree(), 3);

    // -1 names no point. Deleting from the four points leaves three, then two, and a polynomial
    // may not drop below two points.
    EXPECT_EQ(DeletePolynomialPoint(p, -1), err::kNadaQueMostrar);
    EXPECT_EQ(DeletePolynomialPoint(p, 3), 0);
    EXPECT_EQ(DeletePolynomialPoint(p, 0), 0);
    EXPECT_EQ(DeletePolynomialPoint(p, 0), err::kPorLoMenosDos);
}

TEST(PolynomialPoint, TenthPointIsRefused) {
    FormulaTranslator ft;
    PlotItem p = Polynomial3();
    // Adding x = 3..8 takes the three points to nine; a tenth is refused.
    for (int i = 3; i < 9; ++i) ASSERT_EQ(AcceptPolynomialPoint(p, -1, {std::to_string(i), "0"}, ft), 0);
    EXPECT_EQ(AcceptPolynomialPoint(p, -1, {"20", "0"}, ft), err::kNoHayEspacio);
}

TEST(PolynomialPoint, SameXKeepsTheCoefficients) {
    FormulaTranslator ft;
    PlotItem p = Polynomial3();
    const auto before = p.reals;
    // x = 0 repeats point 1's x. The call still returns 0 but keeps the coefficients, whereas x =
    // 2 refits them.
    EXPECT_EQ(AcceptPolynomialPoint(p, 2, {"0", "3"}, ft), 0);
    EXPECT_EQ(p.reals, before);
    EXPECT_EQ(AcceptPolynomialPoint(p, 2, {"2", "3"}, ft), 0);
    EXPECT_NE(p.reals, before);
}

TEST(PolynomialPoint, CoefficientWindow) {
    const PlotItem p = Polynomial3();
    EXPECT_EQ(PolynomialCoefficientsTitle(p), "coefficients de polin\xF3mica #4");
    // The file name carries the serial 4.
    EXPECT_EQ(PolynomialCoefficientsName(p), "lagrange4.txt");
    // Each line gives the power, then the coefficient with 16 decimals, ending in CRLF.
    EXPECT_EQ(PolynomialCoefficientsText(p),
              "x^0 :  0.0000000000000000\r\n"
              "x^1 :  0.0000000000000000\r\n"
              "x^2 :  1.0000000000000000\r\n");
    PlotItem q = CloneItem(p);
    q.reals[0] = -2.5L;
    // The first 28 characters are exactly the first line, so only the changed x^0 coefficient is
    // compared.
    EXPECT_EQ(PolynomialCoefficientsText(q).substr(0, 28), "x^0 :  -2.5000000000000000\r\n");
}

}  // namespace
}  // namespace zv
