/*
 * Exercises the symbolic differentiator: a formula is parsed by FormulaTranslator, Differentiate
 * builds a new tree for one letter, and that tree is evaluated after the variable slots are set.
 * Tables of single-point cases check each rule's own values, including where the derivative must
 * be undefined. Direct tests inspect the folded output shape, check that the input tree is
 * unchanged, and cover the periodic code and NegateTree. Sweeps compare first and second
 * derivatives, and complex partials by x and y, to central differences. Within one test, a single
 * translator carries parsing, differentiation and evaluation, so variables set earlier stay set.
 */
#include "formula/Differentiate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "formula/FormulaTranslator.h"

namespace zv {
namespace {

constexpr int kSlotX = op::kLetterX - op::kAt;
constexpr int kSlotY = op::kLetterY - op::kAt;
constexpr int kSlotA = op::kLetterA - op::kAt;
// NaN never equals itself, so the test checks for this marker with std::isnan.
constexpr Real kUndefined = NAN;  // marks a row whose derivative has no value there

std::string Show(Real v) {
    char text[64];
    // Twenty significant digits, enough to show where two long-double results part.
    std::snprintf(text, sizeof text, "%.20Lg", v);
    return text;
}

// Relative near 1 and above, absolute below.
::testing::AssertionResult Near(Real actual, Real expected, Real tolerance) {
    // The tolerance is scaled by max(1, |expected|). For expected 1024 at 1e-15 this allows
    // 1.024e-12; for expected 0 it allows an absolute 1e-15.
    if (std::fabs(actual - expected) <= tolerance * std::fmax(Real(1), std::fabs(expected)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Show(actual) << ", expected " << Show(expected);
}

class Derivatives : public ::testing::Test {
protected:
    Tree Parse(const std::string& text) {
        Tree tree;
        // EXPECT rather than ASSERT, so the caller still gets the possibly empty tree and checks
        // it itself.
        EXPECT_EQ(translator_.ParseFormula(text, tree), 0) << text;
        return tree;
    }
    Tree Derive(const std::string& text, op::Code letter = op::kLetterX) {
        Tree tree = Parse(text);
        // An unparsed formula yields nullptr without calling Differentiate.
        if (!tree) return nullptr;
        return translator_.Differentiate(tree.get(), letter);
    }
    // y defaults to 0 for real-mode rows. Both parts of the value are returned, and the caller
    // reads what it needs.
    std::optional<Complex> At(ExprNode* tree, Real x, Real y = 0) {
        translator_.SetVariable(kSlotX, x);
        translator_.SetVariable(kSlotY, y);
        if (!translator_.EvaluateTree(tree)) return std::nullopt;
        return tree->value;
    }
    // One translator per test: parameters set before Derive, such as a, are still set when At
    // evaluates.
    FormulaTranslator translator_;
};

// ---- the rules' own cases, real mode ----

struct PointCase {
    const char* name;
    const char* formula;
    Real x;
    Real expected;  // kUndefined: the derivative has no value at x
    // Rows that differentiate by another letter set this, and y when the formula uses it.
    op::Code letter = op::kLetterX;
    Real y = 0;
};

// Worked values: x^a at 4 with a = 2.5 gives 2.5 * 4^1.5 = 20. iter(3, x^2) is x^8, so 8x^7 gives
// 8 at 1 and 1024 at 2. The sum x + x^2 + x^3 gives 1 + 4 + 12 = 17 at 2. At a tie, max takes the
// slope of x and min that of 1-x. gamma, factorial, zeta, mod, binom, gcd and rand are expected to
// give 0.
const PointCase kRealCases[] = {
    {"SquareAtNegativeX", "x^2", -3, -6},
    {"SquareAtPositiveX", "x^2", 1.5, 3},
    {"ScaledPowerFolded", "3x^4", 2, 96},
    {"ParameterExponent", "x^a", 4, 20},  // a = 2.5 below
    {"ParameterExponentAtZero", "x^a", 0, kUndefined},
    {"ParameterExponentNegativeBase", "x^a", -1, kUndefined},
    {"Constant", "5", 2, 0},
    {"Parameter", "a", 2, 0},
    {"OtherLetter", "y", 2, 0},
    {"TheVariable", "x", 2, 1},
    {"OtherVariable", "x*y", 2, 2, op::kLetterY, 3},
    {"ParameterAsVariable", "a*x", 3, 3, op::kLetterA},  // d/da of a*x is x
    {"Gamma", "gamma(x)", 2.5, 0},
    {"Factorial", "x!", 2.5, 0},
    {"Zeta", "zeta(x)", 2.5, 0},
    {"Mod", "mod(x,3)", 2.5, 0},
    {"Binom", "binom(x,2)", 2.5, 0},
    {"Gcd", "gcd(x,4)", 2, 0},
    {"Random", "rand(x)", 2, 0},
    {"FloorOffJump", "floor(x)", 2.5, 0},
    {"FloorAtJump", "floor(x)", 2, 0},
    {"SgnAtZero", "sgn(x)", 0, 0},
    {"IntAtJump", "int(x)", -3, 0},
    {"HeavisideAtJump", "hvs(x)", 0, 0},
    {"FracInside", "frac(x)", 0.3, 1},
    {"FracAtOne", "frac(x)", 1, kUndefined},
    {"FracAtMinusTwo", "frac(x)", -2, kUndefined},
    {"FracAtZero", "frac(x)", 0, 1},
    {"AbsAtZero", "abs(x)", 0, 0},
    {"AbsNegative", "abs(x)", -2, -1},
    {"MaxLeftPieceSmaller", "max(x,1-x)", 0.25, -1},
    {"MaxLeftPieceLarger", "max(x,1-x)", 0.75, 1},
    {"MaxTie", "max(x,1-x)", 0.5, 1},
    {"MinLeftPieceSmaller", "min(x,1-x)", 0.25, 1},
    {"MinTie", "min(x,1-x)", 0.5, -1},
    {"MaxChainOfThree", "max(x,2x,3-x)", 2, 2},
    {"IterOfSquare", "iter(3,x^2)", 1, 8},
    {"IterOfSquareAtTwo", "iter(3,x^2)", 2, 1024},
    {"ArgcothAtTwo", "argcoth(x)", 2, Real(-1) / 3},
    {"ArgtanhAtHalf", "argtanh(x)", 0.5, Real(4) / 3},
    {"LnOfNegative", "ln(x)", -2, -0.5},  // 1/u, defined where ln is not
    {"SqrtAtZero", "sqrt(x)", 0, kUndefined},
    {"SumTermByTerm", "sum(x^n,n,1,3)", 2, 17},
    {"ProductRuleOfProd", "prod(x+n,n,1,2)", 1, 5},
    {"JoinLeftPiece", "joinx(x^2|0,3x)", -1, -2},
    {"JoinRightPiece", "joinx(x^2|0,3x)", 1, 3},
    {"JoinOfConstants", "joinx(1|0,2)", 1, 0},
    {"LogBaseTen", "log(x)", 10, 1 / (10 * std::log(Real(10)))},
    {"CisRealPart", "cis(x)", 0.5, -std::sin(Real(0.5))},
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class RealEdgeCases : public Derivatives, public ::testing::WithParamInterface<PointCase> {};

TEST_P(RealEdgeCases, ValueAtPoint) {
    const PointCase& c = GetParam();
    // a is set before Derive so both the x^a rows and OtherLetterByZ-style uses see 2.5 when
    // evaluating.
    translator_.SetVariable(kSlotA, 2.5);
    Tree derivative = Derive(c.formula, c.letter);
    ASSERT_TRUE(derivative);
    const auto value = At(derivative.get(), c.x, c.y);
    if (std::isnan(c.expected)) {
        // If a value appears where none should, it is shown in the message.
        EXPECT_FALSE(value) << c.formula << " at " << Show(c.x) << " gave " << Show(value ? value->re : 0);
        return;
    }
    ASSERT_TRUE(value) << c.formula << " undefined at " << Show(c.x);
    EXPECT_TRUE(Near(value->re, c.expected, 1e-15L)) << c.formula << " at " << Show(c.x);
}

INSTANTIATE_TEST_SUITE_P(Rules, RealEdgeCases, ::testing::ValuesIn(kRealCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Derivatives, ScaledPowerBecomesOneFoldedProduct) {
    Tree derivative = Derive("3x^4");
    ASSERT_TRUE(derivative);
    // 12 * pow(3, x), the numbers already folded
    ASSERT_EQ(derivative->op, op::kMul);
    ASSERT_EQ(derivative->left->op, op::kNumber);
    EXPECT_EQ(derivative->left->value.re, 12);
    // The power node holds the exponent on its left: 12x^3 has 3 there, as the derivative of 3x^4
    // must.
    ASSERT_EQ(derivative->right->op, op::kPower);
    ASSERT_EQ(derivative->right->left->op, op::kNumber);
    EXPECT_EQ(derivative->right->left->value.re, 3);
}

TEST_F(Derivatives, InputTreeIsLeftAsItWas) {
    Tree tree = Parse("sin(x)*x^2+max(x,1)");
    Tree before = CopyTree(tree.get());
    Tree derivative = translator_.Differentiate(tree.get(), op::kLetterX);
    // Both trees are evaluated at the same point; exact equality holds only if Differentiate
    // changed nothing the evaluation reads.
    const auto a = At(tree.get(), 0.7), b = At(before.get(), 0.7);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->re, b->re);
}

// The special codes: a periodic extension differentiates its body, and
// selectors, iteration products and FRAC's factor have no derivative.
TEST_F(Derivatives, PeriodicExtensionDifferentiatesItsBody) {
    // Built by hand: the body x^2 is on the right, and the interval [0, 2) is given by the left
    // and third children.
    Tree periodic = MakeNode(op::kPeriodic, NumberNode(Complex(0)), Parse("x^2"));
    periodic->third = NumberNode(Complex(2));
    Tree derivative = translator_.Differentiate(periodic.get(), op::kLetterX);
    // At 3 the body's derivative 2x is taken at 1, giving 2.
    const auto value = At(derivative.get(), 3);  // 3 reduces to 1 in [0, 2)
    ASSERT_TRUE(value);
    EXPECT_TRUE(Near(value->re, 2, 1e-15L));
    EXPECT_EQ(translator_.GetVariable(kSlotX), 3) << "x is restored";
}

TEST_F(Derivatives, SecondDerivativeOfSpecialCodesIsZero) {
    for (const char* formula : {"frac(x)", "max(x,1-x)", "min(x^2,x)", "iter(3,x^2)"}) {
        Tree first = Derive(formula);
        ASSERT_TRUE(first);
        // The first derivatives contain the selector, iteration or FRAC factor codes, so
        // differentiating again gives exactly 0, not a small number.
        Tree second = translator_.Differentiate(first.get(), op::kLetterX);
        const auto value = At(second.get(), 0.3);
        ASSERT_TRUE(value) << formula;
        EXPECT_EQ(value->re, 0) << formula;
    }
}

TEST(NegateTree, WrapsTheNodeAsZeroMinusIt) {
    FormulaTranslator translator;
    Tree tree;
    ASSERT_EQ(translator.ParseFormula("x+1", tree), 0);
    // At x = 2 the wrapped tree 0 - (x+1) must give -3.
    NegateTree(tree);
    ASSERT_EQ(tree->op, op::kSub);
    EXPECT_EQ(tree->left->op, op::kNumber);
    EXPECT_EQ(tree->left->value.re, 0);
    translator.SetVariable(kSlotX, 2);
    ASSERT_TRUE(translator.EvaluateTree(tree.get()));
    EXPECT_EQ(tree->value.re, -3);
}

// ---- every formula against a central difference, real mode ----

struct SweepCase {
    const char* name;
    const char* formula;
    std::vector<Real> points;
    // Selectors and iteration products have no derivative rule of their own,
    // so a second derivative through them is not the true one.
    bool checkSecond = true;
};

// Points stay inside each formula's domain and away from poles. For example, arcsin(x/2) needs |x|
// < 2, so its largest point is 1.3, and tan rows stop at -1.2 to stay clear of -pi/2.
const SweepCase kRealSweep[] = {
    {"Polynomial", "x^3-2x+1", {-1.5, 0.2, 2.3}},
    {"Rational", "1/(x^2+1)", {-1.5, 0.2, 2.3}},
    {"RationalOfLinear", "(x+1)/(x-3)", {-1.5, 0.2, 2.3}},
    {"SelfPower", "x^x", {0.4, 1.7}},
    {"ExponentialBase", "2^x", {-1.5, 0.2, 2.3}},
    {"RealExponent", "x^2.5", {0.4, 1.7}},
    {"ParameterPower", "(x^2+1)^a", {-1.5, 0.2, 2.3}},
    {"IntegerPower", "pow(3,x+1)", {-1.5, 0.2, 2.3}},
    {"NegativePower", "x^-2", {-1.5, 0.2, 2.3}},
    {"Square", "sqr(x)^2", {0.2, 2.3}},
    {"Root", "root(3,x)", {-1.5, 0.2, 2.3}},
    {"SqrtOfSum", "sqrt(x^2+1)", {-1.5, 0.2, 2.3}},
    {"SinCos", "sin(x)cos(x)", {-1.5, 0.2, 2.3}},
    {"Tan", "tan(x)", {-1.2, 0.2, 2.3}},
    {"Sec", "sec(x)", {-1.2, 0.2, 2.3}},
    {"Csc", "csc(x)", {-1.2, 0.2, 2.3}},
    {"Cot", "cot(x)", {-1.2, 0.2, 2.3}},
    {"QuotientBecomesCot", "2/tan(x)", {-1.2, 0.2, 2.3}},
    {"Sinh", "sinh(x)", {-1.5, 0.2, 2.3}},
    {"Cosh", "cosh(x)", {-1.5, 0.2, 2.3}},
    {"Tanh", "tanh(x)", {-1.5, 0.2, 2.3}},
    {"Sech", "sech(x)", {-1.5, 0.2, 2.3}},
    {"Coth", "coth(x)", {-1.5, 0.2, 2.3}},
    {"Csch", "csch(x)", {-1.5, 0.2, 2.3}},
    {"Gaussian", "exp(-x^2)", {-1.5, 0.2, 2.3}},
    {"LnOfSum", "ln(x^2+1)", {-1.5, 0.2, 2.3}},
    {"Log", "log(x)", {0.2, 2.3}},
    {"LogOfBase", "lg(2,x)", {0.2, 2.3}},
    {"Arcsin", "arcsin(x/2)", {-1.5, 0.2, 1.3}},
    {"Arccos", "arccos(x/2)", {-1.5, 0.2, 1.3}},
    {"Arctan", "arctan(x)", {-1.5, 0.2, 2.3}},
    {"Arccot", "arccot(x)", {-1.5, 0.2, 2.3}},
    {"Arcsec", "arcsec(x+3)", {-1.5, 0.2, 2.3}},
    {"Arccsc", "arccsc(x+3)", {-1.5, 0.2, 2.3}},
    {"Argsinh", "argsinh(x)", {-1.5, 0.2, 2.3}},
    {"Argcosh", "argcosh(x+2)", {-0.5, 0.2, 2.3}},
    {"Argtanh", "argtanh(x/3)", {-1.5, 0.2, 2.3}},
    {"Argcoth", "argcoth(x+3)", {-1.5, 0.2, 2.3}},
    {"Argsech", "argsech(x/3)", {0.2, 1.3, 2.3}},
    {"Argcsch", "argcsch(x)", {-1.5, 0.2, 2.3}},
    {"Erf", "erf(x)", {-1.5, 0.2, 2.3}},
    {"Gauss", "gauss(x)", {-1.5, 0.2, 2.3}},
    {"Cis", "cis(2x)", {-1.5, 0.2, 2.3}},
    {"AbsOfCubic", "abs(x^3-1)", {-1.5, 0.2, 2.3}},
    {"AbsOfTwo", "abs(x,2x+1)", {-1.5, 0.2, 2.3}},
    {"AbsOfThree", "abs(x,1,x^2)", {-1.5, 0.2, 2.3}},
    {"ArgOfTwo", "arg(x,1+x^2)", {-1.5, 0.2, 2.3}},
    {"ArgOfTwoLeftHalf", "arg(x-3,x)", {-1.5, 0.2, 2.3}},
    {"Frac", "frac(x^2)", {-1.5, 0.2, 2.3}},
    {"Max", "max(sin(x),cos(x))", {-1.5, 0.2, 2.3}, false},
    {"Min", "min(x^2,2-x)", {-1.5, 0.2, 2.3}, false},
    {"Iter", "iter(2,cos(x))", {-1.5, 0.2, 2.3}, false},
    // x^n with the index n goes through ln(x): positive x only
    {"TaylorSum", "sum(x^n/n!,n,0,8)", {0.2, 1.1, 2.3}},
    {"FourierSum", "sum(sin(n*x)/n,n,1,5)", {-1.5, 0.2, 2.3}},
    {"Product", "prod(x+n,n,1,3)", {-1.5, 0.2, 2.3}},
    {"Join", "joinx(x^2|1,2x-1|2,ln(x))", {-1.5, 1.5, 2.3}},
    {"Nested", "sin(cos(tan(x)))", {-1.2, 0.2, 2.3}},
    {"ProductOfThree", "x*exp(x)*sin(x)", {-1.5, 0.2, 2.3}},
    {"PowerOfExp", "exp(sin(x))^2", {-1.5, 0.2, 2.3}},
    {"PowerOfFunction", "(2+cos(x))^(sin(x))", {-1.5, 0.2, 2.3}},
    {"ConstantFolded", "x*(2+3)-ln(2)", {-1.5, 0.2, 2.3}},
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class RealSweep : public Derivatives, public ::testing::WithParamInterface<SweepCase> {};

// (f(x+h) - f(x-h)) / 2h, or nothing where f is undefined on either side.
std::optional<Complex> CentralDifference(FormulaTranslator& t, ExprNode* tree, Real x, Real y, bool alongY) {
    // Truncation error is about h^2 = 1e-10 times the third derivative, below the 1e-8 tolerance
    // used with it.
    const Real h = 1e-5L;
    Complex sides[2];
    for (int s = 0; s < 2; ++s) {
        // s = 0 takes the forward side and s = 1 the backward side; sides[0] minus sides[1] spans
        // 2h.
        const Real d = s == 0 ? h : -h;
        // Only the coordinate being differentiated moves; the other stays at the point.
        t.SetVariable(kSlotX, alongY ? x : x + d);
        t.SetVariable(kSlotY, alongY ? y + d : y);
        if (!t.EvaluateTree(tree)) return std::nullopt;
        sides[s] = tree->value;
    }
    return Complex((sides[0].re - sides[1].re) / (2 * h), (sides[0].im - sides[1].im) / (2 * h));
}

TEST_P(RealSweep, MatchesCentralDifference) {
    const SweepCase& c = GetParam();
    // a = 1.5 feeds the ParameterPower row.
    translator_.SetVariable(kSlotA, 1.5);
    Tree tree = Parse(c.formula);
    ASSERT_TRUE(tree);
    Tree first = translator_.Differentiate(tree.get(), op::kLetterX);
    // The second derivative is differentiated from the first tree, not the input, so the rules are
    // applied twice.
    Tree second = translator_.Differentiate(first.get(), op::kLetterX);
    for (Real x : c.points) {
        const auto numeric = CentralDifference(translator_, tree.get(), x, 0, false);
        ASSERT_TRUE(numeric) << c.formula << " undefined near " << Show(x);
        const auto symbolic = At(first.get(), x);
        ASSERT_TRUE(symbolic) << c.formula << "' undefined at " << Show(x);
        EXPECT_TRUE(Near(symbolic->re, numeric->re, 1e-8L)) << c.formula << "' at " << Show(x);
        // Rows marked false stop after the first derivative.
        if (!c.checkSecond) continue;
        // The second derivative is built from the first by the same rules.
        const auto numeric2 = CentralDifference(translator_, first.get(), x, 0, false);
        const auto symbolic2 = At(second.get(), x);
        ASSERT_TRUE(numeric2 && symbolic2) << c.formula << "'' at " << Show(x);
        EXPECT_TRUE(Near(symbolic2->re, numeric2->re, 1e-7L)) << c.formula << "'' at " << Show(x);
    }
}

INSTANTIATE_TEST_SUITE_P(Formulas, RealSweep, ::testing::ValuesIn(kRealSweep),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- complex mode ----

class ComplexDerivatives : public Derivatives {
protected:
    // SetUp runs before the test body, so every Parse in these tests already sees complex mode.
    void SetUp() override { translator_.complexMode = true; }
};

struct ComplexCase {
    const char* name;
    const char* formula;
    op::Code letter;
    Complex z;
    Complex expected;
};

// Worked values at 1+2i: z^2 by x is 2z = 2+4i, and by y is i·2z = -4+2i. At 3+4i, abs by x is 3/5
// and by y 4/5. arg by x is -4/25 = -0.16 and by y 3/25 = 0.12. z*t by t is z, with t = 1.
const ComplexCase kComplexCases[] = {
    {"ZByY", "z", op::kLetterY, {1, 2}, {0, 1}},
    {"ZByX", "z", op::kLetterX, {1, 2}, {1, 0}},
    {"ZPlusOneByZ", "z+1", op::kLetterZ, {1, 2}, {1, 0}},
    {"SquareByX", "z^2", op::kLetterX, {1, 2}, {2, 4}},
    {"SquareByY", "z^2", op::kLetterY, {1, 2}, {-4, 2}},
    {"SquareByZ", "z^2", op::kLetterZ, {1, 2}, {2, 4}},
    {"ImByX", "im(z)", op::kLetterX, {1, 2}, {0, 0}},
    {"ImByY", "im(z)", op::kLetterY, {1, 2}, {1, 0}},
    {"ReByY", "re(z)", op::kLetterY, {1, 2}, {0, 0}},
    {"ConjByY", "conj(z)", op::kLetterY, {1, 2}, {0, -1}},
    {"AbsByX", "abs(z)", op::kLetterX, {3, 4}, {0.6, 0}},
    {"AbsByY", "abs(z)", op::kLetterY, {3, 4}, {0.8, 0}},
    {"ArgByX", "arg(z)", op::kLetterX, {3, 4}, {-0.16, 0}},
    {"ArgByY", "arg(z)", op::kLetterY, {3, 4}, {0.12, 0}},
    {"CisIsITimesCis", "cis(z)", op::kLetterZ, {0.5, 0}, {-std::sin(Real(0.5)), std::cos(Real(0.5))}},
    {"OtherLetterByZ", "a*z", op::kLetterZ, {1, 2}, {2.5, 0}},
    {"ZIsConstantForT", "z*t", op::kLetterT, {1, 2}, {1, 2}},
};

void PrintTo(const ComplexCase& c, std::ostream* os) { *os << c.name; }

class ComplexEdgeCases : public ComplexDerivatives, public ::testing::WithParamInterface<ComplexCase> {};

TEST_P(ComplexEdgeCases, ValueAtPoint) {
    const ComplexCase& c = GetParam();
    translator_.SetVariable(kSlotA, 2.5);
    // t gets a slot like any other letter; 1 keeps z*t equal to z.
    translator_.SetVariable(op::kLetterT - op::kAt, 1);
    Tree derivative = Derive(c.formula, c.letter);
    ASSERT_TRUE(derivative);
    const auto value = At(derivative.get(), c.z.re, c.z.im);
    ASSERT_TRUE(value) << c.formula;
    EXPECT_TRUE(Near(value->re, c.expected.re, 1e-15L)) << c.formula << " real part";
    EXPECT_TRUE(Near(value->im, c.expected.im, 1e-15L)) << c.formula << " imaginary part";
}

INSTANTIATE_TEST_SUITE_P(Rules, ComplexEdgeCases, ::testing::ValuesIn(kComplexCases),
                         [](const auto& info) { return std::string(info.param.name); });

int CountNodes(const ExprNode* n) {
    // All three children are counted, so the third child of nodes that use it adds to the size
    // too.
    return n ? 1 + CountNodes(n->left.get()) + CountNodes(n->right.get()) + CountNodes(n->third.get()) : 0;
}

// ABS and ARG need both parts of u'; nesting them must not double the
// derivative at every level.
TEST_F(ComplexDerivatives, NestedAbsAndArgGrowPolynomially) {
    for (const char* function : {"abs", "arg"}) {
        int sizes[2] = {};
        for (int k = 0; k < 2; ++k) {
            std::string formula = "z";
            // Each pass wraps the previous formula; two passes give, for example, abs(abs(z+1)+1).
            for (int level = 0; level < 6 * (k + 1); ++level) formula = std::string(function) + "(" + formula + "+1)";
            Tree derivative = Derive(formula);
            ASSERT_TRUE(derivative);
            sizes[k] = CountNodes(derivative.get());
        }
        // Doubling at each level would make 12 levels 64 times the size of 6; a bound of 8 rules
        // that out while allowing polynomial growth.
        EXPECT_LT(sizes[1], 8 * sizes[0]) << function << ": " << sizes[0] << " nodes at 6 levels, " << sizes[1]
                                          << " at 12";
    }
}

const SweepCase kComplexSweep[] = {
    // points are pairs x, y
    {"Polynomial", "z^3-2z+i", {0.3, 0.7, -1.2, 0.4}},
    {"Rational", "1/(z^2+1)", {0.3, 0.7, -1.2, 0.4}},
    {"Exp", "exp(z)*z", {0.3, 0.7, -1.2, 0.4}},
    {"Trig", "sin(z)+cos(2z)", {0.3, 0.7, -1.2, 0.4}},
    {"Tan", "tan(z)", {0.3, 0.7, -1.2, 0.4}},
    {"Hyperbolic", "sinh(z)*cosh(z)-tanh(z)", {0.3, 0.7, -1.2, 0.4}},
    {"Ln", "ln(z)", {0.3, 0.7, 1.2, -0.4}},
    {"Sqrt", "sqrt(z)", {0.3, 0.7, 1.2, -0.4}},
    {"Arctan", "arctan(z)", {0.3, 0.7, -1.2, 0.4}},
    {"Cis", "cis(z)", {0.3, 0.7, -1.2, 0.4}},
    {"ComplexPower", "z^(1+i)", {0.3, 0.7, 1.2, -0.4}},
    {"Abs", "abs(z^2+1)", {0.3, 0.7, -1.2, 0.4}},
    {"Arg", "arg(z+2)", {0.3, 0.7, -1.2, 0.4}},
    {"NestedAbsArg", "abs(arg(z+2)*z+abs(z-1))", {0.3, 0.7, -1.2, 0.4}},
    {"Parts", "re(z)*im(z)+conj(z)^2", {0.3, 0.7, -1.2, 0.4}},
    {"Letters", "x^2*y+z", {0.3, 0.7, -1.2, 0.4}},
};

class ComplexSweep : public ComplexDerivatives, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(ComplexSweep, PartialsMatchCentralDifferences) {
    const SweepCase& c = GetParam();
    Tree tree = Parse(c.formula);
    ASSERT_TRUE(tree);
    for (op::Code letter : {op::kLetterX, op::kLetterY}) {
        Tree derivative = translator_.Differentiate(tree.get(), letter);
        // Points are read in x, y pairs; a trailing odd entry would be ignored.
        for (size_t k = 0; k + 1 < c.points.size(); k += 2) {
            const Real x = c.points[k], y = c.points[k + 1];
            // The step runs along y only when differentiating by y, matching the symbolic partial.
            const auto numeric = CentralDifference(translator_, tree.get(), x, y, letter == op::kLetterY);
            const auto symbolic = At(derivative.get(), x, y);
            ASSERT_TRUE(numeric && symbolic) << c.formula << " at " << Show(x) << "+" << Show(y) << "i";
            EXPECT_TRUE(Near(symbolic->re, numeric->re, 1e-8L))
                << c.formula << " by " << char(letter) << " at " << Show(x) << "+" << Show(y) << "i, real part";
            EXPECT_TRUE(Near(symbolic->im, numeric->im, 1e-8L))
                << c.formula << " by " << char(letter) << " at " << Show(x) << "+" << Show(y) << "i, imaginary part";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formulas, ComplexSweep, ::testing::ValuesIn(kComplexSweep),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv
