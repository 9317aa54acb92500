// Random formulas against numeric derivatives: wherever a formula is smooth
// around a point and its symbolic derivative is defined, the two agree with a
// Richardson-extrapolated central difference. The derivative may be undefined
// where the formula is smooth (the power rule's ln L at L = 0, ROOT's division
// by u), but only rarely.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "formula/FormulaTranslator.h"
#include "support/Concat.h"

namespace zv {
namespace {

using test::Concat;

// Variables are addressed by their letter's offset from op::kAt. ValueAt and Central set x through
// this slot, while Differentiate takes the letter code itself.
constexpr int kSlotX = op::kLetterX - op::kAt;

// Formulas of x from a small grammar; the functions are those with a
// derivative rule, kept to arguments where they are smooth often enough.
class FormulaMaker {
public:
    // In complex mode the leaves are mostly z and the functions those whose
    // complex values are analytic, or parts of z.
    FormulaMaker(unsigned seed, bool complexMode) : random_(seed), complex_(complexMode) {}

    // At depth 0 only the first two productions can be picked, a letter or a number, so recursion
    // stops. Above 0, each production that recurses passes depth - 1. The operators are wrapped in
    // parentheses so the parser reads the formula back in the order it was built.
    std::string Expression(int depth) {
        switch (Pick(depth > 0 ? 6 : 2)) {
            // In complex mode Pick(4) is nonzero three times in four, giving z. The remaining
            // quarter splits evenly between x and y. Real mode only ever yields x.
            case 0: return complex_ ? (Pick(4) ? "z" : Pick(2) ? "x" : "y") : "x";
            case 1: return Number();
            case 2: return Concat("(", Expression(depth - 1), Pick(2) ? "+" : "-", Expression(depth - 1), ")");
            // Multiplication is picked two times in three, division one time in three.
            case 3: return Concat("(", Expression(depth - 1), Pick(3) ? "*" : "/", Expression(depth - 1), ")");
            // The exponent is 1 + Pick(4), so only whole powers from 1 to 4 appear here.
            case 4: return Concat("(", Expression(depth - 1), ")^", std::to_string(1 + Pick(4)));
            default: return Function(depth - 1);
        }
    }

private:
    // A fresh distribution is built on each call, so the formulas depend only on the seed and the
    // order of the calls.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::string Number() {
        static const char* const kNumbers[] = {"2", "0.5", "3", "1.25", "pi"};
        return kNumbers[Pick(5)];
    }
    // In real mode a quarter of the calls take two arguments and a quarter give a cube root or a
    // general power. The remaining half apply one of kOne.
    std::string Function(int depth) {
        if (complex_) return ComplexFunction(depth);
        static const char* const kOne[] = {"sin", "cos", "tan", "exp", "ln", "sqrt", "arctan", "arccot", "sinh",
                                           "cosh", "tanh", "sech", "coth", "csch", "sec", "csc", "cot", "abs",
                                           "erf", "gauss", "argsinh", "log", "cis", "arcsin", "arccos",
                                           "argcosh", "argtanh", "argcoth", "frac"};
        const int kind = Pick(4);
        if (kind == 0) {
            static const char* const kTwo[] = {"max", "min", "abs", "arg"};
            return Concat(kTwo[Pick(4)], "(", Expression(depth), ",", Expression(depth), ")");
        }
        if (kind == 1) {
            if (Pick(2)) return Concat("root(3,", Expression(depth), ")");
            return Concat("(", Expression(depth), ")^(", Expression(depth), ")");
        }
        return Concat(kOne[Pick(static_cast<int>(std::size(kOne)))], "(", Expression(depth), ")");
    }

    // One call in five gives a general power. re, im, conj, abs and arg are listed too: the test
    // compares partials by x and y, which these have.
    std::string ComplexFunction(int depth) {
        static const char* const kOne[] = {"sin",  "cos",     "tan",     "exp",     "ln",      "sqrt", "arctan",
                                           "sinh", "cosh",    "tanh",    "sech",    "coth",    "csch", "sec",
                                           "csc",  "cot",     "cis",     "arcsin",  "arccos",  "argsinh",
                                           "argcosh", "argtanh", "argcoth", "abs",  "arg",     "re",   "im",
                                           "conj"};
        if (Pick(5) == 0) return Concat("(", Expression(depth), ")^(", Expression(depth), ")");
        return Concat(kOne[Pick(static_cast<int>(std::size(kOne)))], "(", Expression(depth), ")");
    }

    // Seeded once in the constructor, so each run produces the same formulas.
    std::mt19937 random_;
    bool complex_;
};

// EvaluateTree leaves its result in the root node, so the value is read right after the call. Only
// the real part is returned. x stays set afterwards.
std::optional<Real> ValueAt(FormulaTranslator& t, ExprNode* tree, Real x) {
    t.SetVariable(kSlotX, x);
    if (!t.EvaluateTree(tree)) return std::nullopt;
    return tree->value.re;
}

// The central difference with step h, or nothing where f is undefined.
std::optional<Real> Central(FormulaTranslator& t, ExprNode* tree, Real x, Real h) {
    // Either side being undefined drops the whole difference, since it then says nothing about the
    // slope.
    const auto up = ValueAt(t, tree, x + h), down = ValueAt(t, tree, x - h);
    if (!up || !down) return std::nullopt;
    return (*up - *down) / (2 * h);
}

// 400 formulas of depth 3, each probed at five points. A point counts only where f looks smooth
// there.
TEST(DifferentiateProperty, RandomFormulasMatchNumericDerivatives) {
    FormulaMaker maker(20261212, false);
    const Real points[] = {-1.3L, -0.4L, 0.35L, 0.9L, 1.7L};
    // With the extrapolation below, the truncation error goes as h^4 (1e-16) instead of h^2.
    const Real h = 1e-4L;
    int compared = 0, undefined = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string formula = maker.Expression(3);
        FormulaTranslator t;
        Tree tree;
        ASSERT_EQ(t.ParseFormula(formula, tree), 0) << formula;
        // The derivative is built once per formula and evaluated at each point.
        Tree derivative = t.Differentiate(tree.get(), op::kLetterX);
        for (Real x : points) {
            const auto f = ValueAt(t, tree.get(), x);
            const auto d1 = Central(t, tree.get(), x, h), d2 = Central(t, tree.get(), x, 2 * h);
            // Values above 1e6 are skipped, because a difference of them carries too little
            // precision for the relative tolerance.
            if (!f || !d1 || !d2 || std::fabs(*f) > 1e6L || std::fabs(*d1) > 1e6L) continue;
            // Not smooth here (a kink, a jump, a pole nearby): nothing to compare.
            if (std::fabs(*d1 - *d2) > 1e-5L * std::fmax(Real(1), std::fabs(*d1))) continue;
            // The flag is cleared so the derivative is evaluated with it unset, whatever the
            // formula's evaluations left in it.
            t.jumpFlag = false;
            const auto symbolic = ValueAt(t, derivative.get(), x);
            // An undefined derivative at a smooth point is counted rather than failed; its share
            // is bounded at the end.
            if (!symbolic) {
                ++undefined;
                continue;
            }
            char where[64];
            std::snprintf(where, sizeof where, " at x = %Lg", x);
            // Richardson extrapolation: D(h) = f' + c h^2 + O(h^4) and D(2h) = f' + 4c h^2 +
            // O(h^4), so (4 D(h) - D(2h)) / 3 cancels the h^2 term. For f = x^3 at x = 1, D(h) = 3
            // + h^2 and D(2h) = 3 + 4h^2, which gives exactly 3.
            const Real numeric = (4 * *d1 - *d2) / 3;
            // The tolerance is relative above magnitude 1 and absolute below it.
            EXPECT_NEAR(static_cast<double>(*symbolic), static_cast<double>(numeric),
                        1e-6 * std::fmax(1.0, std::fabs(static_cast<double>(numeric))))
                << formula << "'" << where;
            ++compared;
        }
    }
    // The grammar must leave enough smooth points for the comparison to mean something.
    EXPECT_GT(compared, 1000);
    // Integer division: with 1200 comparisons, fewer than 60 undefined derivatives are allowed.
    EXPECT_LT(undefined, compared / 20) << "derivatives undefined where the formula is smooth";
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// The point's real part goes into x and its imaginary part into y. Both parts of the result are
// returned.
std::optional<Complex> ComplexAt(FormulaTranslator& t, ExprNode* tree, Real x, Real y) {
    t.SetVariable(kSlotX, x);
    t.SetVariable(op::kLetterY - op::kAt, y);
    if (!t.EvaluateTree(tree)) return std::nullopt;
    return tree->value;
}

// Both parts of (f(p + h d) - f(p - h d)) / 2h, d the unit step along x or y.
std::optional<Complex> ComplexCentral(FormulaTranslator& t, ExprNode* tree, Real x, Real y, bool alongY, Real h) {
    // Only one coordinate moves: x when differentiating by x, y when differentiating by y.
    const Real dx = alongY ? 0 : h, dy = alongY ? h : 0;
    const auto up = ComplexAt(t, tree, x + dx, y + dy), down = ComplexAt(t, tree, x - dx, y - dy);
    if (!up || !down) return std::nullopt;
    return Complex((up->re - down->re) / (2 * h), (up->im - down->im) / (2 * h));
}

// The sum of absolute parts, within a factor of sqrt(2) of the modulus; for 3+4i it is 7.
Real Size(const Complex& c) { return std::fabs(c.re) + std::fabs(c.im); }

// 300 formulas, two letters and four points give at most 2400 comparisons.
TEST(DifferentiateProperty, RandomComplexFormulasMatchPartialDerivatives) {
    FormulaMaker maker(20261213, true);
    const Complex points[] = {{-1.3L, 0.4L}, {0.35L, -0.8L}, {0.9L, 1.1L}, {1.7L, 0.2L}};
    const Real h = 1e-4L;
    int compared = 0, undefined = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string formula = maker.Expression(3);
        FormulaTranslator t;
        // Set before parsing, so the formula is read in complex mode.
        t.complexMode = true;
        Tree tree;
        ASSERT_EQ(t.ParseFormula(formula, tree), 0) << formula;
        for (op::Code letter : {op::kLetterX, op::kLetterY}) {
            Tree derivative = t.Differentiate(tree.get(), letter);
            // The step direction must match the letter, otherwise the numeric and symbolic
            // partials would be taken along different axes.
            const bool alongY = letter == op::kLetterY;
            for (const Complex& p : points) {
                const auto f = ComplexAt(t, tree.get(), p.re, p.im);
                const auto d1 = ComplexCentral(t, tree.get(), p.re, p.im, alongY, h);
                const auto d2 = ComplexCentral(t, tree.get(), p.re, p.im, alongY, 2 * h);
                if (!f || !d1 || !d2 || Size(*f) > 1e6L || Size(*d1) > 1e6L) continue;
                const Complex gap(d1->re - d2->re, d1->im - d2->im);
                // The smoothness check uses both parts of the gap between the two step sizes.
                if (Size(gap) > 1e-5L * std::fmax(Real(1), Size(*d1))) continue;
                const auto symbolic = ComplexAt(t, derivative.get(), p.re, p.im);
                if (!symbolic) {
                    ++undefined;
                    continue;
                }
                // The same Richardson step as in the real test, applied to each part separately.
                const Complex numeric((4 * d1->re - d2->re) / 3, (4 * d1->im - d2->im) / 3);
                const double tolerance = 1e-6 * std::fmax(1.0, static_cast<double>(Size(numeric)));
                char where[96];
                std::snprintf(where, sizeof where, "' by %c at %Lg%+Lgi", static_cast<char>(letter), p.re, p.im);
                EXPECT_NEAR(static_cast<double>(symbolic->re), static_cast<double>(numeric.re), tolerance)
                    << formula << where << ", real part";
                EXPECT_NEAR(static_cast<double>(symbolic->im), static_cast<double>(numeric.im), tolerance)
                    << formula << where << ", imaginary part";
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 1000);
    EXPECT_LT(undefined, compared / 20) << "derivatives undefined where the formula is smooth";
}

}  // namespace
}  // namespace zv
