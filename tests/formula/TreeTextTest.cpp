/*
 * Checks that TreeToText writes a parsed tree back as text which parses to the same function. Each
 * round-trip case parses a formula, writes it out, parses that text, and compares the two trees'
 * values at one x. Two further cases write derivatives made by Differentiate: one comes out as
 * plain text, the other holds a node written as '?'.
 */
#include "formula/TreeText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formula/FormulaTranslator.h"

namespace zv {
namespace {

// The slot of x as SetVariable counts it, from op::kAt; A and the slot after it are set the same
// way.
constexpr int kSlotX = op::kLetterX - op::kAt;

struct RoundTrip {
    const char* name;
    const char* formula;  // read, written back, read again
    Real x;               // where both readings must agree
};

// Cases where brackets or spelling matter: sums inside products, right operands of - and /, powers
// of sums and of negative numbers, nested functions and sums, and named constants and parameters.
const RoundTrip kRoundTrips[] = {
    {"SumInsideProduct", "(x+1)*(x-2)", 0.7L},
    {"DifferenceOfDifference", "5-(x-2)", 1.3L},
    {"QuotientOfProduct", "x/(2*x)+1/(x/3)", 0.9L},
    {"PowerOfSum", "(x+1)^3", 1.1L},
    {"PowerOfNegativeNumber", "(-2)^x", 2},
    {"IntegerPowerKeptAsPower", "x^2-x^4", -1.5L},
    {"NestedFunctions", "sin(cos(x))*exp(-x)", 0.4L},
    {"TwoArgumentFunctions", "root(3,x)+pow(2,x)+abs(x,1)", 2.5L},
    {"SumOverIndex", "sum(k*x,k,1,4)", 0.5L},
    {"ConstantsByName", "pi*x+phi", 0.25L},
    {"FractionalNumber", "0.125x-1.5", 3},
    {"ParameterLetter", "a*x+b", 2},
};

class TreeTextRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// A and the next letter get 3 and -2, so "a*x+b" has a value. Values are compared within 1e-12,
// not the texts, since the written text may differ from the one typed.
TEST_P(TreeTextRoundTrip, ReadsBackAsTheSameFunction) {
    FormulaTranslator ft;
    ft.SetVariable(op::kLetterA - op::kAt, 3);
    ft.SetVariable(op::kLetterA + 1 - op::kAt, -2);
    Tree first;
    ASSERT_EQ(ft.ParseFormula(GetParam().formula, first), 0);
    const std::string text = TreeToText(first.get());
    Tree second;
    ASSERT_EQ(ft.ParseFormula(text, second), 0) << text;
    ft.SetVariable(kSlotX, GetParam().x);
    ASSERT_TRUE(ft.EvaluateTree(first.get()));
    ASSERT_TRUE(ft.EvaluateTree(second.get())) << text;
    EXPECT_NEAR(static_cast<double>(first->value.re), static_cast<double>(second->value.re), 1e-12) << text;
}

INSTANTIATE_TEST_SUITE_P(Formulas, TreeTextRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TreeText, DerivativeOfSineReadsAsCosine) {
    FormulaTranslator ft;
    Tree f;
    ASSERT_EQ(ft.ParseFormula("sin(x)", f), 0);
    const Tree d = ft.Differentiate(f.get(), op::kLetterX);
    EXPECT_EQ(TreeToText(d.get()), "cos(x)");
}

TEST(TreeText, UnspellableNodeIsMarked) {
    FormulaTranslator ft;
    Tree f;
    ASSERT_EQ(ft.ParseFormula("max(x,1-x)", f), 0);
    const Tree d = ft.Differentiate(f.get(), op::kLetterX);
    // The derivative of max holds a node that TreeToText cannot spell, and it marks that node with
    // '?'.
    EXPECT_NE(TreeToText(d.get()).find('?'), std::string::npos);
}

}  // namespace
}  // namespace zv
