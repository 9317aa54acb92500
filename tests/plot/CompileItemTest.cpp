// Compiling items: the trees each kind gets, the code of the first failing
// text, and the descriptions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "plot/CompileItem.h"
#include "support/RealNear.h"

namespace zv {
namespace {
using test::NearReal;

// Offset of the letter x from op::kAt, which SetVariable and GetVariable take as the variable's
// index; kT does the same for t.
constexpr int kX = op::kLetterX - op::kAt;
constexpr int kT = op::kLetterT - op::kAt;

// Starts from MakeDefaultItem's defaults for the kind, then overwrites all five text slots, so a
// test sees only the texts it passes and an empty string leaves that slot empty.
PlotItem ItemWith(int16_t kind, std::array<const char*, 5> texts) {
    PlotItem p = MakeDefaultItem(kind);
    for (int s = 0; s < 5; ++s) p.texts[s] = texts[s];
    return p;
}

// A null tree is reported as a test failure but still yields NaN, so the caller's comparison fails
// instead of dereferencing null. A tree that fails to evaluate also gives NaN; otherwise the
// result is the real part of the tree's value.
Real Eval(FormulaTranslator& ft, const Tree& t) {
    EXPECT_NE(t, nullptr);
    if (!t || !ft.EvaluateTree(t.get())) return NAN;
    return t->value.re;
}

// One compile case: the item kind, its five texts, the code CompileItem must return and the index
// of the first text that fails. The slot is only checked when the code is not kOk, so success rows
// carry -1.
struct ErrorRow {
    const char* name;
    int16_t kind;
    std::array<const char*, 5> texts;
    ErrorCode code;
    int slot;
};

// Texts are tried in slot order and the first failure wins. In SegmentThirdFails, slots 0 and 1
// parse and slot 2 is empty, so the result is kNadaQueHacer at slot 2 even though slot 3 holds a
// valid number. Implicit items report slot 4, where the equation is typed.
const ErrorRow kErrorRows[] = {
    {"ExplicitOk", 201, {"", "xsin(x)", "", "", ""}, err::kOk, -1},
    {"ExplicitEmpty", 201, {"", "", "", "", ""}, err::kNadaQueHacer, 1},
    {"ExplicitOpenParen", 201, {"", "sin(x", "", "", ""}, err::kFaltaParentesis, 1},
    {"ParametricSecondFails", 203, {"cos(t)", "sin(t", "", "", ""}, err::kFaltaParentesis, 1},
    {"SegmentThirdFails", 205, {"1", "2", "", "4", ""}, err::kNadaQueHacer, 2},
    {"LineOk", 208, {"2.54", "1.732", "3.141", "", ""}, err::kOk, -1},
    {"ImplicitWithoutEquals", 204, {"", "", "", "", "xx+yy"}, err::kFaltaIgual, 4},
    {"ImplicitNothingAfterEquals", 204, {"", "", "", "", "xx+yy="}, err::kFaltaIgual, 4},
    {"SeriesIndexNotALetter", 218, {"kk", "1/k^2", "", "", ""}, err::kNoEntiendo, 0},
    {"SeriesOk", 218, {"k", "1/k^2", "", "", ""}, err::kOk, -1},
    {"SlopeField", 211, {"", "", "x-y", "", ""}, err::kOk, -1},
};

class CompileErrors : public ::testing::TestWithParam<ErrorRow> {};

// The slot starts at -1. On failure the test also requires every tree to be null, so a failed
// compile leaves no half-built trees.
TEST_P(CompileErrors, FirstFailingTextGivesTheCode) {
    FormulaTranslator ft;
    const ErrorRow& row = GetParam();
    PlotItem p = ItemWith(row.kind, row.texts);
    int slot = -1;
    EXPECT_EQ(CompileItem(p, ft, &slot), row.code);
    if (row.code != err::kOk) {
        EXPECT_EQ(slot, row.slot);
        for (const Tree& t : p.trees) EXPECT_EQ(t, nullptr);
    }
}

// Each case is named after its row, so a failure names the row.
INSTANTIATE_TEST_SUITE_P(Kinds, CompileErrors, ::testing::ValuesIn(kErrorRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The equation "lhs=rhs" is rewritten as "rhs-(lhs)". Here 250 x's plus "=1" is 252 characters and
// becomes "1-(" + 250 x's + ")", 254 characters long. With 251 x's the typed text is 253
// characters and is refused with kDemasiado.
TEST(CompileItem, ImplicitEquationLongerThan252IsRefused) {
    std::string out;
    EXPECT_EQ(ImplicitEquationText(std::string(250, 'x') + "=1", out), err::kOk);
    EXPECT_EQ(out, "1-(" + std::string(250, 'x') + ")");
    EXPECT_EQ(ImplicitEquationText(std::string(251, 'x') + "=1", out), err::kDemasiado);
}

// For an explicit item, tree X is x itself, tree Y is the formula and tree DY its derivative. At x
// = 0.5 these are 0.5, sin 0.5 and cos 0.5. Compiling also writes the description into texts[4].
TEST(CompileItem, ExplicitHasXAndDerivative) {
    FormulaTranslator ft;
    PlotItem p = ItemWith(201, {"", "sin(x)", "", "", ""});
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    ft.SetVariable(kX, 0.5L);
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeX]), 0.5L, 1e-18L));
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeY]), std::sin(0.5L), 1e-18L));
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeDY]), std::cos(0.5L), 1e-18L));
    EXPECT_EQ(p.texts[4], "y = sin(x)");
}

// The period starts at -1 and is 2 long, so x = 2.5 is shifted back one period to 0.5, and xx
// gives 0.25. The check at the end requires that evaluation does not leave the shifted value in x.
TEST(CompileItem, PeriodicExplicitRepeatsItsPeriod) {
    FormulaTranslator ft;
    PlotItem p = ItemWith(201, {"", "xx", "", "", ""});
    p.PeriodicExplicit() = 1;
    p.PeriodStart() = -1;
    p.PeriodLength() = 2;
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    ft.SetVariable(kX, 2.5L);  // same as 0.5
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeY]), 0.25L, 1e-15L));
    EXPECT_EQ(ft.GetVariable(kX), 2.5L);
}

// The radius is typed in slot 2. With r = 2 and t = π/3, x = 2·cos t = 1 and y = 2·sin t = √3.
// Because r is constant, dx/dt = -r·sin t = -√3.
TEST(CompileItem, PolarBecomesCartesian) {
    FormulaTranslator ft;
    PlotItem p = ItemWith(202, {"", "", "2", "", ""});
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    ft.SetVariable(kT, std::numbers::pi_v<Real> / 3);
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeX]), 1, 1e-17L));
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeY]), std::sqrt(3.0L), 1e-17L));
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeDX]), -std::sqrt(3.0L), 1e-17L));
}

// With PolarPair set, slots 0 and 1 are read as (r, angle), both equal to t here. At t = 2, tree R
// is 2 and x = 2·cos 2. Only the first 16 characters of the description are compared, so the
// interval that follows is not pinned.
TEST(CompileItem, PolarParametricPair) {
    FormulaTranslator ft;
    PlotItem p = ItemWith(203, {"t", "t", "", "", ""});
    p.PolarPair() = 1;
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    ft.SetVariable(kT, 2);
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeX]), 2 * std::cos(2.0L), 1e-17L));
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeR]), 2, 1e-17L));
    EXPECT_EQ(p.texts[4].substr(0, 16), "(r,t) = (t,t); 0");
}

// The segment is parametrised by t. At t = 0.5 these endpoints fix tree DX at 1, tree DY at 2 and
// tree 2 at 3.5.
TEST(CompileItem, SegmentRunsFromEndToEnd) {
    FormulaTranslator ft;
    PlotItem p = ItemWith(205, {"-1.5", "3.0", "3.5", "1.0", ""});
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    ft.SetVariable(kT, 0.5L);
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeDX]), 1, 1e-17L));
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeDY]), 2, 1e-17L));
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[2]), 3.5L, 1e-17L));
}

TEST(CompileItem, LineTreeVanishesOnTheLine) {
    FormulaTranslator ft;
    PlotItem p = ItemWith(208, {"2", "3", "6", "", ""});
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    ft.SetVariable(kX, 3);
    ft.SetVariable(op::kLetterY - op::kAt, 0);
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeDerived]), 0, 1e-17L));
    EXPECT_EQ(p.texts[4], "(2)x + (3)y = 6");
}

// The coefficients come from reals with the lowest degree first, and AllocateItemBuffers is called
// before reals is assigned. At x = 3, 1 + 2x² = 19 and the derivative 4x = 12. The serial number 3
// appears in the description.
TEST(CompileItem, PolynomialFromItsCoefficients) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(201);
    p.InterpolatingPolynomial() = 1;
    p.PolynomialSerial() = 3;
    AllocateItemBuffers(p);
    p.reals = {1, 0, 2, 0, 0, 0, 0, 0, 0};  // 1 + 2x^2
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    ft.SetVariable(kX, 3);
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeY]), 19, 1e-17L));
    EXPECT_TRUE(NearReal(Eval(ft, p.trees[kTreeDY]), 12, 1e-17L));
    EXPECT_EQ(p.texts[4], "polin\xF3mica #3");
}

// Only the two-argument form of arg produces op::kArg2; "arg(x)" parses to a tree without it.
TEST(CompileItem, TreeContainsFindsTwoArgumentArg) {
    FormulaTranslator ft;
    Tree t;
    ASSERT_EQ(ft.ParseFormula("1+arg(x,y)", t), err::kOk);
    EXPECT_TRUE(TreeContains(t.get(), op::kArg2));
    ASSERT_EQ(ft.ParseFormula("1+arg(x)", t), err::kOk);
    EXPECT_FALSE(TreeContains(t.get(), op::kArg2));
}

// The setup function replaces the whole item, so each row builds its item from scratch.
struct DescribeRow {
    const char* name;
    void (*setup)(PlotItem&);
    const char* text;
};

// The numbers show how flags are written out: SegmentArrows 3 gives arrows at both ends ("<-->")
// and 1 gives one ("<--"). Interval ends are printed with six decimals.
const DescribeRow kDescribeRows[] = {
    {"SegmentBothArrows",
     [](PlotItem& p) {
         p = ItemWith(205, {"-1.5", "3.0", "3.5", "1.0", ""});
         p.SegmentArrows() = 3;
     },
     "seg (-1.5,3.0)<-->(3.5,1.0)"},
    {"PolarSegmentFirstArrow",
     [](PlotItem& p) {
         p = ItemWith(205, {"1", "2", "3", "4", ""});
         p.SegmentArrows() = 1, p.PolarForm() = 1;
     },
     "polar seg (1,2)<--(3,4)"},
    {"LockedWithOpenUpperEnd",
     [](PlotItem& p) {
         p = ItemWith(201, {"", "x", "", "", ""});
         // UpperEndCircle -3 makes the upper bound strict, so the text reads "x < 2.500000" while
         // the lower bound keeps "<=".
         p.lockedInterval = 1, p.lower = -1, p.upper = 2.5L, p.UpperEndCircle() = -3;
     },
     "y = x; -1.000000 <= x < 2.500000"},
    {"Periodic",
     [](PlotItem& p) {
         p = ItemWith(201, {"", "x", "", "", ""});
         // The periodic flag wraps the whole description in per[...] and appends the interval the
         // period covers.
         p.PeriodicExplicit() = 1, p.PeriodStart() = 0, p.PeriodLength() = 1;
     },
     "per[y = x; 0.000000 <= x <= 1.000000]"},
    {"WebWithParameterSeed",
     [](PlotItem& p) {
         p = ItemWith(201, {"", "cos(x)", "", "", ""});
         // The seed source and the step count are appended in brackets after the formula.
         p.WebDefined() = 1, p.WebSeedSource() = 3, p.webSteps = 10;
     },
     "y = cos(x) [red valor semilla C; 10 pasos]"},
    {"ComplexPoint",
     [](PlotItem& p) {
         p = ItemWith(209, {"2.0+1.6i", "", "", "", ""});
         p.PointForm() = 4;
     },
     "z = 2.0+1.6i"},
    {"Recursion", [](PlotItem& p) { p = ItemWith(212, {"1+abs(x)-y", "x", "", "", ""}); }, "(x,y)==>(1+abs(x)-y,x)"},
    {"VectorField", [](PlotItem& p) { p = ItemWith(210, {"xx-yy", "2xy", "", "", ""}); }, "x' = xx-yy; y' = 2xy"},
    {"Series",
     [](PlotItem& p) {
         p = ItemWith(218, {"k", "1/k", "", "", ""});
         // The series description lists the summand, the index letter, the first index and the
         // last index, in that order.
         p.SeriesFirstIndex() = 1, p.SeriesLastIndex() = 10;
     },
     "suma(1/k,k,1,10)"},
};

class Describe : public ::testing::TestWithParam<DescribeRow> {};

// The item is default-constructed and then fully assigned by the row's setup.
TEST_P(Describe, Line) {
    PlotItem p;
    GetParam().setup(p);
    EXPECT_EQ(DescribeItem(p), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Describe, ::testing::ValuesIn(kDescribeRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Compiling stores "rhs-(lhs)" in texts[2] and builds tree R from it. Recompiling the same item
// with a new equation replaces both. For "x=y" at x = 2 and y = 5 the tree gives 5 - 2 = 3, while
// texts[4] keeps the equation as typed.
TEST(CompileItem, ImplicitSideFollowsTheTypedEquation) {
    FormulaTranslator ft;
    PlotItem p = MakeDefaultItem(204);
    p.texts[4] = "xx+yy=13";
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    EXPECT_EQ(p.texts[2], "13-(xx+yy)");
    p.texts[4] = "x=y";
    ASSERT_EQ(CompileItem(p, ft), err::kOk);
    EXPECT_EQ(p.texts[2], "y-(x)");
    ft.SetVariable(op::kLetterX - op::kAt, 2);
    ft.SetVariable(op::kLetterY - op::kAt, 5);
    ASSERT_TRUE(ft.EvaluateTree(p.trees[kTreeR].get()));
    EXPECT_EQ(p.trees[kTreeR]->value.re, 3);
    EXPECT_EQ(p.texts[4], "x=y");  // the description of an implicit item is the equation
}

}  // namespace
}  // namespace zv
