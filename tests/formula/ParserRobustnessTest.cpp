// No text may crash, hang or leak the parser: deep nesting, the longest
// texts, every byte, random garbage and damaged user definitions.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "formula/FormulaTestSupport.h"
#include "support/Concat.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::Concat;

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(ParserRobustness, DeepNestingParsesAndEvaluates) {
    FormulaTranslator ft;
    const struct {
        std::string text;
        Real x;
        Real expected;
    } rows[] = {
        {Repeat("(", 2400) + "x" + Repeat(")", 2400), 3, 3},
        {Repeat("[", 1200) + "x" + Repeat("}", 1200), 3, 3},
        {Repeat("abs(", 999) + "x" + Repeat(")", 999), -2, 2},
        {Repeat("1+", 2499) + "1", 0, 2500},
        {Repeat("x^", 2499) + "1", 1, 1},
        {Repeat("-", 4998) + "x", 5, 5},
        {Concat("x", Repeat("!", 1), Repeat("+x!", 1600)), 3, 6 * 1601},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 40));
        ASSERT_LE(row.text.size(), 4999u);
        const std::optional<Complex> v = test::ValueAt(ft, row.text, row.x);
        ASSERT_TRUE(v.has_value());
        EXPECT_TRUE(test::NearReal(v->re, row.expected, 1e-12L));  // FACT goes through gamma
    }
}

TEST(ParserRobustness, UnbalancedAndOverlongTexts) {
    FormulaTranslator ft;
    Tree tree;
    EXPECT_EQ(ft.ParseFormula(Repeat("(", 3000) + "x", tree), 108);
    EXPECT_EQ(ft.ParseFormula(Concat("x", Repeat(")", 3000)), tree), 108);
    EXPECT_EQ(ft.ParseFormula(Repeat("x+", 3000), tree), 17);
    EXPECT_EQ(ft.ParseFormula(Repeat("sin", 1666) + "(x)", tree), 17);  // s*i*n*... grows
    EXPECT_EQ(tree, nullptr);
}

TEST(ParserRobustness, EveryByteGivesACodeOrATree) {
    FormulaTranslator ft;
    for (int b = 1; b < 256; ++b) {
        const char c = static_cast<char>(b);
        for (const std::string& text : {std::string(1, c), Concat("x", c, "2"), Concat("sin(", c, ")"),
                                        Concat("joinx(", c, ",1)")}) {
            Tree tree;
            const ErrorCode e = ft.ParseFormula(text, tree);
            EXPECT_EQ(e == 0, tree != nullptr) << "byte " << b;
            if (tree) ft.EvaluateTree(tree.get());
        }
    }
}

TEST(ParserRobustness, LongLoopsDoNotHoldUpTheParse) {
    // The test evaluations of the simplifier stop after a bounded number of
    // iterations; the formula is kept as read.
    FormulaTranslator ft;
    Tree tree;
    EXPECT_EQ(ft.ParseFormula("sum(n,n,1,2000000000)+2*3", tree), 0);
    EXPECT_EQ(test::Show(tree.get()), "(+ (SUM (TERM N N) (BOUNDS 1 2000000000)) (* 2 3))");
    EXPECT_EQ(ft.ParseFormula("iter(2000000000,iter(2000000000,x+1))", tree), 0);
    // Afterwards evaluation is unbounded again.
    EXPECT_EQ(test::ValueAt(ft, "sum(1,n,1,3000000)")->re, 3000000);
}

TEST(ParserRobustness, LoopWorkOfTheParseIsCountedInNodes) {
    // The bound counts node evaluations, so a long iteration of a large body
    // stops as early as a long sum of a small one, and nothing is simplified.
    std::string power = "x";
    for (int i = 1; i < 20; ++i) power += "*x";
    const std::string texts[] = {
        "iter(2000000000," + power + ")",
        "sum(" + power + ",n,1,2000000000)",
        "prod(1+" + power + "/n^2,n,1,2000000000)",
        "iter(2000000000,iter(2000000000,x+1))",
        "sum(sum(k*n,k,1,100000),n,1,100000)",
        "2*3+iter(2000000000,x*x-1)",
    };
    FormulaTranslator ft;
    for (const std::string& text : texts) {
        Tree tree;
        ASSERT_EQ(ft.ParseFormula(text, tree), 0) << text;
        EXPECT_GT(ft.LastSimplifyWork(), FormulaTranslator::kSimplifyWorkLimit) << text;
        EXPECT_LE(ft.LastSimplifyWork(), FormulaTranslator::kSimplifyWorkLimit + 200) << text;
        // The constant factor stays unfolded: the test evaluation never finished.
        if (text.starts_with("2*3")) {
            EXPECT_NE(test::Show(tree.get()).find("(* 2 3)"), std::string::npos) << test::Show(tree.get());
        }
    }
    // A short loop is simplified as before, its work counted the same way.
    Tree tree;
    ASSERT_EQ(ft.ParseFormula("sum(n*x,n,1,10)+2*3", tree), 0);
    EXPECT_GT(ft.LastSimplifyWork(), 0);
    EXPECT_LE(ft.LastSimplifyWork(), 3 * 10 * 4);  // the test evaluations, then the folding
    EXPECT_EQ(test::Show(tree.get()).find("(* 2 3)"), std::string::npos) << test::Show(tree.get());
}

TEST(ParserRobustness, RandomTextAndDamagedDefinitions) {
    FormulaTranslator ft;
    // Definitions as a damaged document could hold them.
    ft.UserFunctions().push_back({"(X", "F", 1});
    ft.UserFunctions().push_back({"X)Y,", "G", 2});
    ft.UserFunctions().push_back({"", "H", 1});
    ft.UserFunctions().push_back({"Q(X)", "", 1});
    ft.UserFunctions().push_back({"K(X)K(X)", "K", 1});
    static const char alphabet[] = "()[]{}xyzXFGHK,,|!.0123456789+-*/^ @sincosumprodjointermaxchiabslogiter\xfd\x80\xb4";
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> pick(0, sizeof alphabet - 2);
    std::uniform_int_distribution<int> length(1, 40);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int n = length(rng);
        for (int i = 0; i < n; ++i) text.push_back(alphabet[pick(rng)]);
        Tree tree;
        const ErrorCode e = ft.ParseFormula(text, tree);
        ASSERT_EQ(e == 0, tree != nullptr) << text;
        if (tree) {
            ft.SetVariable(test::kX, 0.5L);
            ft.EvaluateTree(tree.get());
        }
        ft.SetComplexMode(round % 2 == 0);
    }
}

}  // namespace
}  // namespace zv
