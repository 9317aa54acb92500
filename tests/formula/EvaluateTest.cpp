// Values of whole formulas: the rules the evaluator applies itself (joins,
// sums and products, ITER, the internal codes), undefined points, jumps and
// complex mode.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "formula/Constants.h"
#include "formula/FormulaTestSupport.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::kX;
using test::NearComplex;
using test::NearReal;
using test::ValueAt;

// An empty expected means the formula must be undefined at x.
struct ValueRow {
    const char* text;
    Real x;
    std::optional<Real> expected;  // nothing: undefined
};

// Only the real part is checked, with NearReal's tolerance of 1e-15: absolute for expected values
// up to 1, relative beyond that.
void ExpectValues(FormulaTranslator& ft, const ValueRow* rows, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const ValueRow& row = rows[i];
        SCOPED_TRACE(std::string(row.text) + " at x = " + std::to_string(static_cast<double>(row.x)));
        const std::optional<Complex> v = ValueAt(ft, row.text, row.x);
        ASSERT_EQ(v.has_value(), row.expected.has_value());
        if (v) {
            EXPECT_TRUE(NearReal(v->re, *row.expected, 1e-15L));
        }
    }
}

TEST(EvaluateReal, ReadingRulesGiveTheirValues) {
    // A fresh translator holds 0 in a, b and c, so "axx+bx+c" is 0 at x = 5. "1E3" is 3e, the
    // letter e times 3. "2^3^2" = 512 groups from the right. "abs(3,4,12)" = sqrt(9 + 16 + 144) =
    // 13.
    const ValueRow rows[] = {
        {"xpi", 2, 2 * kPiValue},
        {"2x!", 3, 12},
        {"(x+1)!", 2, 6},
        {"1E3", 0, 3 * std::exp(1.0L)},
        {"axx+bx+c", 5, 0},
        {"max(1,2,3)", 0, 3},
        {"min(4,x,6)", 5, 4},
        {"-x^2", 3, -9},
        {"2^-x", 2, 0.25L},
        {"x^3", -2, -8},  // an integer exponent accepts a negative base
        {"x^2.5", -2, std::nullopt},
        {"2^3^2", 0, 512},
        {"log(2,x)", 8, 3},
        {"arg(1,1)", 0, kPiValue / 4},
        {"chi(0,1,x)", 1, 1},
        {"chi(0,1,x)", 1.1L, 0},
        {"x/chi(0,1,x)", 2, std::nullopt},  // chi is one operand
        {"1/x", 0, std::nullopt},
        {"1/0", 0, std::nullopt},
        {"ln(-1-x^2)", 1, std::nullopt},
        {"abs(3,4,12)", 0, 13},
    };
    FormulaTranslator ft;
    ExpectValues(ft, rows, std::size(rows));
}

// joinx(f|b, g) gives f only while x < b; at x equal to the break, g is taken. In the second
// formula x = 1 gives 1 - 1 = 0 and x = 2 gives -1.
TEST(EvaluateReal, JoinsTakeTheLeftPieceStrictlyBelowTheBreak) {
    const ValueRow rows[] = {
        {"joinx(1|0,2)", 0, 2},
        {"joinx(1|0,2)", -0.001L, 1},
        {"joinx(x+1|0,1-xx|2,-1)", -1, 0},
        {"joinx(x+1|0,1-xx|2,-1)", 1, 0},
        {"joinx(x+1|0,1-xx|2,-1)", 2, -1},
        {"joinx(ln(x)|1,x)", 1, 1},   // the piece not chosen may be undefined
        {"joinx(ln(x)|1,x)", -1, std::nullopt},
        {"joinx(1|ln(x),2)", 0, std::nullopt},  // an undefined break value
    };
    FormulaTranslator ft;
    ExpectValues(ft, rows, std::size(rows));
}

TEST(EvaluateReal, JoinRecordsItsBranchAndTheJumpOnTheWayRight) {
    FormulaTranslator ft;
    Tree tree;
    ASSERT_EQ(ft.ParseFormula("joinx(1|0,2)", tree), 0);
    ft.SetVariable(kX, -0.5L);
    ASSERT_TRUE(ft.EvaluateTree(tree.get()));
    EXPECT_EQ(tree->branch, 0);
    // The flag is cleared before each measured step, so only that evaluation can have set it.
    ft.jumpFlag = false;
    ft.SetVariable(kX, 0.5L);
    ASSERT_TRUE(ft.EvaluateTree(tree.get()));
    EXPECT_EQ(tree->branch, 1);
    EXPECT_TRUE(ft.jumpFlag);
    ft.jumpFlag = false;
    // With jumpDetection off, the same crossing of the break leaves the flag false.
    ft.jumpDetection = false;
    ft.SetVariable(kX, -0.5L);
    ft.EvaluateTree(tree.get());
    ft.SetVariable(kX, 0.5L);
    ft.EvaluateTree(tree.get());
    EXPECT_FALSE(ft.jumpFlag);
}

TEST(EvaluateReal, SumsAndProducts) {
    const ValueRow rows[] = {
        {"sum(n,n,1,10)", 0, 55},
        {"sum(x^k,k,0,3)", 2, 15},
        {"prod(n,n,1,5)", 0, 120},
        {"prod(x,n,1,0)", 2, std::nullopt},   // high below low
        {"sum(1/n,n,1,0)", 0, std::nullopt},
        {"sum(n,n,1,2.5)", 0, std::nullopt},  // bounds must be integers
        {"sum(n,n,1,x)", 3, 6},
        {"sum(1/n,n,-1,1)", 0, std::nullopt},  // an undefined term
        {"sum(sum(m,m,1,n),n,1,3)", 0, 10},
    };
    FormulaTranslator ft;
    ExpectValues(ft, rows, std::size(rows));
}

TEST(EvaluateReal, SumLeavesTheIndexAtHighAndAJumpBeforeItStanding) {
    FormulaTranslator ft;
    Tree tree;
    ASSERT_EQ(ft.ParseFormula("tan(x)+sum(n,n,1,4)", tree), 0);
    ft.SetVariable(kX, 1.5L);
    ASSERT_TRUE(ft.EvaluateTree(tree.get()));
    // Slot A + 13 is the letter N, the sum's index, still holding the upper bound 4 after the
    // loop.
    EXPECT_EQ(ft.GetVariable(op::kLetterA + 13 - op::kAt), 4);  // N keeps high
    ft.jumpFlag = false;
    // Between 1.5 and 1.6 x passes pi/2, about 1.5708, the pole of tan, which sets the flag even
    // though a sum follows it.
    ft.SetVariable(kX, 1.6L);  // across tan's pole
    ASSERT_TRUE(ft.EvaluateTree(tree.get()));
    EXPECT_TRUE(ft.jumpFlag);
    // A jump inside the sum does not leak out of it.
    ASSERT_EQ(ft.ParseFormula("sum(tan(x+n),n,0,1)", tree), 0);
    ft.SetVariable(kX, 0.1L);
    ft.EvaluateTree(tree.get());
    ft.jumpFlag = false;
    ft.SetVariable(kX, 0.2L);
    ft.EvaluateTree(tree.get());
    EXPECT_FALSE(ft.jumpFlag);
}

TEST(EvaluateReal, IterationRunsOnSlotXAndRestoresIt) {
    const ValueRow rows[] = {
        {"iter(3,x^2)", 2, 256},
        {"iter(1,x+1)", 2, 3},
        {"iter(2.7,x^2)", 2, 16},  // the count is truncated: twice
        {"iter(3,x-1)+x", 10, 17},
        {"iter(3,ln(x))", 0.5L, std::nullopt},
    };
    FormulaTranslator ft;
    ExpectValues(ft, rows, std::size(rows));
    // 0.5 is the value ValueAt set, so the slot is restored even when an iteration step is
    // undefined.
    EXPECT_EQ(ft.GetVariable(kX), 0.5L) << "x after an undefined iteration";
}

TEST(EvaluateReal, DivisionSetsTheJumpFlagAtASignChangeNearZero) {
    FormulaTranslator ft;
    Tree tree;
    ASSERT_EQ(ft.ParseFormula("1/x", tree), 0);
    ft.SetVariable(kX, -0.0005L);
    ft.EvaluateTree(tree.get());
    ft.jumpFlag = false;
    ft.SetVariable(kX, 0.0005L);
    ft.EvaluateTree(tree.get());
    EXPECT_TRUE(ft.jumpFlag);
    // A sign change far from a small divisor is no pole.
    ASSERT_EQ(ft.ParseFormula("x/2", tree), 0);  // becomes 0.5*x: no division left
    // For x/y with y = 3 the quotient changes sign between x = -1 and x = 1, but the divisor 3 is
    // not near zero, so no jump is flagged.
    ASSERT_EQ(ft.ParseFormula("x/y", tree), 0);
    ft.SetVariable(test::kY, 3);
    ft.SetVariable(kX, -1);
    ft.EvaluateTree(tree.get());
    ft.jumpFlag = false;
    ft.SetVariable(kX, 1);
    ft.EvaluateTree(tree.get());
    EXPECT_FALSE(ft.jumpFlag);
}

TEST(EvaluateReal, QuotientsAndProductsClampAtBig) {
    FormulaTranslator ft;
    const Real big = NumericLimits().big;
    // a = big/2 makes a*4 equal 2 big, clamped to big. With b = 1e-2000 the quotient -a/b exceeds
    // the range and is clamped to -big.
    ft.SetVariable(1, big / 2);
    const std::optional<Complex> product = ValueAt(ft, "a*4");
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(product->re, big);
    ft.SetVariable(2, 1e-2000L);  // above SMALL = e^-5000
    const std::optional<Complex> quotient = ValueAt(ft, "-a/b");
    ASSERT_TRUE(quotient.has_value());
    EXPECT_EQ(quotient->re, -big);
}

// Trees the parser never builds: the fallback, the selectors, the iteration
// product, the periodic extension and the FRAC factor.
TEST(EvaluateInternal, FallbackIsUndefinedOnlyWhereBothAre) {
    FormulaTranslator ft;
    Tree lnx, five;
    ASSERT_EQ(ft.ParseFormula("ln(x)", lnx), 0);
    ASSERT_EQ(ft.ParseFormula("ln(x-5)", five), 0);
    // At x = 1 only ln(x) is defined and gives 0. At x = -1 both parts are undefined. At x = 6
    // both are defined and the left one, ln 6, is taken.
    Tree tree = MakeNode(op::kFallback, std::move(lnx), std::move(five));
    const struct {
        Real x;
        std::optional<Real> expected;
    } rows[] = {{1, 0}, {-1, std::nullopt}, {6, std::log(6.0L)}};
    for (const auto& row : rows) {
        ft.SetVariable(kX, row.x);
        ASSERT_EQ(ft.EvaluateTree(tree.get()), row.expected.has_value()) << "x = " << static_cast<double>(row.x);
        if (row.expected) {
            EXPECT_TRUE(NearReal(tree->value.re, *row.expected, 1e-18L));
        }
    }
}

TEST(EvaluateInternal, SelectorsChooseByTheSignOfTheCondition) {
    FormulaTranslator ft;
    for (op::Code code : {op::kSelectRight, op::kSelectLeft}) {
        // Left child 1, right child x = 7, condition y. With y = -1, kSelectRight gives the right
        // child (7), kSelectLeft the left one (1), and state records -1. With y = 1 the choice
        // swaps and the flag is set.
        Tree tree = MakeNode(code, NumberNode(Complex(1)), MakeNode(op::kLetterX));
        tree->third = MakeNode(op::kLetterY);
        ft.SetVariable(kX, 7);
        ft.SetVariable(test::kY, -1);
        ASSERT_TRUE(ft.EvaluateTree(tree.get()));
        EXPECT_EQ(tree->value.re, code == op::kSelectRight ? 7 : 1);
        EXPECT_EQ(tree->state, -1);
        ft.jumpFlag = false;
        ft.SetVariable(test::kY, 1);
        ASSERT_TRUE(ft.EvaluateTree(tree.get()));
        EXPECT_EQ(tree->value.re, code == op::kSelectRight ? 1 : 7);
        EXPECT_TRUE(ft.jumpFlag);
    }
}

TEST(EvaluateInternal, IterationProductIsTheChainRuleAlongTheIteration) {
    // d/dx iter(3, x^2) = 8 x^7: f' = 2x at x, x^2, x^4.
    FormulaTranslator ft;
    Tree derivative, body;
    ASSERT_EQ(ft.ParseFormula("2x", derivative), 0);
    ASSERT_EQ(ft.ParseFormula("x^2", body), 0);
    Tree tree = MakeNode(op::kIterProduct, std::move(derivative), std::move(body));
    // state holds the iteration count: 2x taken at 1.5, at 1.5² and at 1.5⁴ multiplies to 8·1.5⁷.
    tree->state = 3;
    ft.SetVariable(kX, 1.5L);
    ASSERT_TRUE(ft.EvaluateTree(tree.get()));
    EXPECT_TRUE(NearReal(tree->value.re, 8 * std::pow(1.5L, 7), 1e-17L));
    EXPECT_EQ(ft.GetVariable(kX), 1.5L);
}

TEST(EvaluateInternal, PeriodicExtensionReducesXIntoThePeriod) {
    FormulaTranslator ft;
    Tree body;
    ASSERT_EQ(ft.ParseFormula("x^2", body), 0);
    // Left child is the start 0, third child the period 2. x = 5.5 reduces to 1.5, giving 2.25,
    // and state 2 matches floor((5.5 - 0) / 2). A period of 0 makes the node undefined, and x is
    // left at 5.5.
    Tree tree = MakeNode(op::kPeriodic, NumberNode(Complex(0)), std::move(body));
    tree->third = NumberNode(Complex(2));
    ft.SetVariable(kX, 5.5L);
    ASSERT_TRUE(ft.EvaluateTree(tree.get()));
    EXPECT_TRUE(NearReal(tree->value.re, 2.25L, 1e-18L));
    EXPECT_EQ(tree->state, 2);
    EXPECT_EQ(ft.GetVariable(kX), 5.5L);
    tree->third->value = Complex(0);
    EXPECT_FALSE(ft.EvaluateTree(tree.get())) << "a period of 0";
}

TEST(EvaluateInternal, FracFactorIsUndefinedAtNonZeroIntegers) {
    FormulaTranslator ft;
    Tree tree = MakeNode(op::kFracFactor, nullptr, MakeNode(op::kLetterX));
    // aux names kFrac. The node is undefined at 2 and -3, defined at 0, 0.5 and 2.0000001, and
    // equals 1 wherever defined.
    tree->aux = op::kFrac;
    const struct {
        Real x;
        bool defined;
    } rows[] = {{0, true}, {0.5L, true}, {2, false}, {-3, false}, {2.0000001L, true}};
    for (const auto& row : rows) {
        ft.SetVariable(kX, row.x);
        EXPECT_EQ(ft.EvaluateTree(tree.get()), row.defined) << static_cast<double>(row.x);
        if (row.defined) {
            EXPECT_EQ(tree->value, Complex(1));
        }
    }
}

TEST(EvaluateInternal, HiddenSlots) {
    FormulaTranslator ft;
    // Slot 29 lies past the letters A = 1 … Z = 26. A node whose op is 29 reads that slot
    // directly.
    ft.SetVariable(29, 4.5L);
    Tree tree = MakeNode(29);
    ASSERT_TRUE(ft.EvaluateTree(tree.get()));
    EXPECT_EQ(tree->value.re, 4.5L);
    EXPECT_EQ(ft.GetVariable(29), 4.5L);
}

TEST(EvaluateComplex, XAndYAreThePartsOfZ) {
    FormulaTranslator ft;
    ft.SetComplexMode(true);
    // In complex mode x and y set the parts of z, so z = 1 + 2i. 1/z = (1 - 2i)/5 = 0.2 - 0.4i,
    // and z*z = 1 + 4i - 4 = -3 + 4i.
    ft.SetVariable(kX, 1);
    ft.SetVariable(test::kY, 2);
    EXPECT_EQ(ft.GetVariable(kX), 1);
    EXPECT_EQ(ft.GetVariable(test::kY), 2);
    const struct {
        const char* text;
        Complex expected;
    } rows[] = {
        {"z", Complex(1, 2)},       {"x", Complex(1)},           {"y", Complex(2)},
        {"z*z", Complex(-3, 4)},    {"i*i", Complex(-1)},        {"1/z", Complex(0.2L, -0.4L)},
        {"sqrt(-1)", Complex(0, 1)}, {"re(z)+im(z)", Complex(3)}, {"conj(z)", Complex(1, -2)},
        {"z^2", Complex(-3, 4)},
    };
    for (const auto& row : rows) {
        Tree tree;
        ASSERT_EQ(ft.ParseFormula(row.text, tree), 0) << row.text;
        ASSERT_TRUE(ft.EvaluateTree(tree.get())) << row.text;
        EXPECT_TRUE(NearComplex(tree->value, row.expected, 1e-17L)) << row.text;
    }
    // Adding to y also updates z: its slot becomes 1 + 3i.
    ft.AddToVariable(test::kY, 1);
    EXPECT_EQ(ft.GetVariable(test::kY), 3);
    EXPECT_EQ(ft.Store().slots[op::kLetterZ - op::kAt], Complex(1, 3));
    Tree tree;
    ASSERT_EQ(ft.ParseFormula("1/(z-z)", tree), 0);
    EXPECT_FALSE(ft.EvaluateTree(tree.get()));
}

TEST(EvaluateStore, StartValuesAndBackup) {
    FormulaTranslator ft;
    // Letter e starts at e. Letter i is 0 in real mode and becomes i once complex mode is on.
    EXPECT_TRUE(NearReal(ft.GetVariable(op::kLetterE - op::kAt), std::exp(1.0L), 1e-19L));
    EXPECT_EQ(ft.Store().slots[op::kLetterI - op::kAt], Complex());
    ft.SetComplexMode(true);
    EXPECT_EQ(ft.Store().slots[op::kLetterI - op::kAt], Complex(0, 1));
    ft.SetVariable(kX, 3);
    // SaveStore copies the slots with x = 3; after x is raised to 5, RestoreStore brings back 3.
    ft.SaveStore();
    ft.AddToVariable(kX, 2);
    EXPECT_EQ(ft.Store().slots[kX].re, 5);
    ft.RestoreStore();
    EXPECT_EQ(ft.Store().slots[kX].re, 3);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST(EvaluateMends, ComplexQuotientsByTinyDivisorsAndLargeImaginaryArguments) {
    FormulaTranslator ft;
    ft.SetComplexMode(true);
    // In complex mode 1/1e-9 must still give 1e9.
    const auto q = ValueAt(ft, "1/(0.000000001)");
    ASSERT_TRUE(q);
    EXPECT_TRUE(NearComplex(*q, Complex(1e9L), 1e-17L));
    struct Row {
        const char* text;
        Complex expected;
    };
    // Beyond |Im z| of about 18.4 the quotients inside these functions have divisors below 1e-8.
    const Row rows[] = {
        {"cos(20i)", Complex(std::cosh(20.0L))},
        {"cos(-25i)", Complex(std::cosh(25.0L))},
        {"sin(20i)", Complex(0, std::sinh(20.0L))},
        {"cosh(20i)", Complex(std::cos(20.0L))},
        {"tan(20i)", Complex(0, std::tanh(20.0L))},
    };
    for (const Row& row : rows) {
        const auto v = ValueAt(ft, row.text);
        ASSERT_TRUE(v) << row.text;
        EXPECT_TRUE(NearComplex(*v, row.expected, 1e-15L)) << row.text;
    }
}

TEST(EvaluateMends, RealPowersWithVariableNegativeExponentOfTinyBases) {
    FormulaTranslator ft;
    // With a = -3, x^a at tiny bases of either sign must equal 1/x³, for example 1e27 at 1e-9.
    ft.SetVariable(op::kLetterA - op::kAt, -3);
    for (Real x : {1e-9L, -2e-9L, 5e-12L}) {
        const auto v = ValueAt(ft, "x^a", x);
        ASSERT_TRUE(v);
        EXPECT_TRUE(NearReal(v->re, 1 / (x * x * x), 1e-17L)) << static_cast<double>(x);
    }
}

}  // namespace
}  // namespace zv
