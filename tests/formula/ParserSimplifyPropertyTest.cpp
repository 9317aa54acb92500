// The simplifier must not change what a formula means: on random formulas
// the folded tree has the value of the tree as read wherever the latter is
// defined. (Where it is not, 0*u -> 0 may define it.) The one intended
// difference: a constant within 1e-16 of 0 counts as 0, so x*sin(pi) folds
// to 0; other seeds of the generator can meet that.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "formula/FormulaTestSupport.h"
#include "formula/ParserSteps.h"
#include "support/Concat.h"

namespace zv {
namespace {

using test::Concat;

class FormulaGenerator {
public:
    explicit FormulaGenerator(unsigned seed) : rng_(seed) {}

    std::string Next(int depth) {
        static const char* atoms[] = {"x", "x", "2", "1", "0.5", "pi", "3", "e", "-2", "0"};
        static const char* unary[] = {"sin", "cos", "tan", "ln", "exp", "sqrt", "abs", "int", "frac", "arctan",
                                      "cosh", "sech", "coth", "sgn", "floor", "gauss", "arcsec", "log"};
        static const char* binary[] = {"max", "min", "root", "mod", "log", "binom", "arg"};
        static const char* ops[] = {"+", "-", "*", "/", ""};
        // No negative integer exponents: x^-k reads 1/x by the complex division
        // rule while the folded POW uses the real one, and the two differ for
        // bases below 1e-8.
        static const char* exponents[] = {"2", "3", "0.5", "1", "0", "x", "pi"};
        if (depth <= 0 || Pick(4) == 0) return atoms[Pick(std::size(atoms))];
        switch (Pick(7)) {
            case 0: return Concat(unary[Pick(std::size(unary))], "(", Next(depth - 1), ")");
            case 1: return Concat(binary[Pick(std::size(binary))], "(", Next(depth - 1), ",", Next(depth - 1), ")");
            case 2: return Concat("-", Next(depth - 1));
            case 3: return Concat("(", Next(depth - 1), ")^", exponents[Pick(std::size(exponents))]);
            case 4: return Concat("joinx(", Next(depth - 1), "|", atoms[Pick(4)], ",", Next(depth - 1), ")");
            default: return Concat("(", Next(depth - 1), ops[Pick(std::size(ops))], Next(depth - 1), ")");
        }
    }

private:
    std::size_t Pick(std::size_t n) { return rng_() % n; }
    std::mt19937 rng_;
};

// The tree exactly as read, before simplification.
ErrorCode ReadWithoutSimplifying(const std::string& input, Tree& out) {
    std::string text;
    if (ErrorCode e = parse::PrepareText(input, text)) return e;
    if (ErrorCode e = parse::ExpandSquares(text)) return e;
    if (ErrorCode e = parse::ReadKeywords(text, false)) return e;
    if (ErrorCode e = parse::RewriteSumsAndChi(text)) return e;
    parse::MarkUnaryMinus(text);
    return parse::BuildTree(text, out);
}

TEST(ParserSimplifyProperty, FoldingKeepsTheValuesOfRandomFormulas) {
    FormulaTranslator ft;
    FormulaGenerator generator(20261212);
    int compared = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = generator.Next(4);
        Tree raw;
        ASSERT_EQ(ReadWithoutSimplifying(text, raw), 0) << text;
        Tree simplified = CopyTree(raw.get());
        ft.SimplifyTree(simplified);
        for (Real x : {-2.75L, -0.5L, 0.25L, 1.5L, 4.125L}) {
            ft.SetVariable(test::kX, x);
            const bool rawDefined = ft.EvaluateTree(raw.get());
            const bool simplifiedDefined = ft.EvaluateTree(simplified.get());
            if (!rawDefined) continue;
            ASSERT_TRUE(simplifiedDefined) << text << " at x = " << static_cast<double>(x);
            const Real a = raw->value.re;
            const Real b = simplified->value.re;
            const Real scale = std::fmax(1.0L, std::fabs(a));
            EXPECT_LE(std::fabs(a - b), 1e-9L * scale)
                << text << " at x = " << static_cast<double>(x) << ": " << static_cast<double>(a) << " vs "
                << static_cast<double>(b) << "\n  read:       " << test::Show(raw.get())
                << "\n  simplified: " << test::Show(simplified.get());
            ++compared;
        }
    }
    EXPECT_GT(compared, 3000);
}

}  // namespace
}  // namespace zv
