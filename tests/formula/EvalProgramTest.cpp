// A flat program must evaluate exactly as the tree walk does: on random
// formulas swept over x as a curve drawer sweeps them, both ways give the
// same defined/undefined answers, the same root values to the last bit, the
// same jump flags and the same node states.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "formula/EvalProgram.h"
#include "formula/FormulaTestSupport.h"

namespace zv {
namespace {

// Builds random formula texts from a seeded Mersenne Twister, so one seed always yields the same
// sequence of formulas. The mix covers constants, the letters x, a and y, unary and two-argument
// functions, joins, sums, iterations, negation and powers with awkward exponents such as 0, -1 and
// (-3).
class FormulaGenerator {
public:
    explicit FormulaGenerator(unsigned seed) : rng_(seed) {}

    // Each level recurses with depth - 1, and one draw in four (Pick(4) == 0) stops early at an
    // atom. So depth bounds the nesting: Next(4) wraps atoms in at most four levels of operators.
    std::string Next(int depth) {
        static const char* atoms[] = {"x", "x", "2", "1", "0.5", "pi", "3", "e", "-2", "0", "a", "y", "1e-9", "1e300"};
        static const char* unary[] = {"sin",  "cos",  "tan",   "ln",   "exp",    "sqrt",   "abs",  "int",   "frac",
                                      "arctan", "cosh", "sech", "coth", "sgn",  "floor",  "ceil",   "gauss", "arcsec",
                                      "log",  "sinh", "tanh",  "csch", "sec",  "csc",    "cot",    "arcsin", "arccos",
                                      "arccot", "argsinh", "hvs", "cis", "gamma", "fact", "erf", "argcosh", "sqr"};
        static const char* binary[] = {"max", "min", "root", "mod", "log", "binom", "arg", "gcd", "pow", "abs"};
        static const char* ops[] = {"+", "-", "*", "/", ""};
        static const char* exponents[] = {"2", "3", "0.5", "1", "0", "x", "pi", "-1", "-2", "(-3)", "a", "7", "1e-12"};
        if (depth <= 0 || Pick(4) == 0) return atoms[Pick(std::size(atoms))];
        switch (Pick(9)) {
            case 0: return std::string(unary[Pick(std::size(unary))]) + "(" + Next(depth - 1) + ")";
            case 1:
                return std::string(binary[Pick(std::size(binary))]) + "(" + Next(depth - 1) + "," + Next(depth - 1) + ")";
            case 2: return "-" + Next(depth - 1);
            case 3: return "(" + Next(depth - 1) + ")^" + exponents[Pick(std::size(exponents))];
            // atoms[Pick(4)] draws the join's break value from the first four atoms only, "x",
            // "x", "2" and "1", so the break is either a number or x itself.
            case 4: return "joinx(" + Next(depth - 1) + "|" + atoms[Pick(4)] + "," + Next(depth - 1) + ")";
            case 5:
                switch (Pick(4)) {
                    case 0: return "sum(" + Next(depth - 1) + "*k,k,1,3)";
                    case 1: return "iter(3," + Next(depth - 1) + ")";
                    case 2: return "joinx(" + Next(depth - 1) + "|" + Next(depth - 1) + "," + Next(depth - 1) + ")";
                    default: return "1/(" + Next(depth - 1) + ")";
                }
            // The empty entry of ops writes the two operands side by side, as in "(x2)", leaving
            // the parser to read them the way it reads juxtaposition such as "xpi".
            default: return "(" + Next(depth - 1) + ops[Pick(std::size(ops))] + Next(depth - 1) + ")";
        }
    }

private:
    // Reduces the 32-bit draw modulo n to an index in [0, n).
    std::size_t Pick(std::size_t n) { return rng_() % n; }
    std::mt19937 rng_;
};

// The ten significant bytes of an extended value.
bool SameBits(Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; }

// Visits nodes in preorder, left, then third, then right. Both copies are visited in the same
// order, so index i names the matching node in each tree.
void CollectNodes(ExprNode* n, std::vector<ExprNode*>& out) {
    if (!n) return;
    out.push_back(n);
    CollectNodes(n->left.get(), out);
    CollectNodes(n->third.get(), out);
    CollectNodes(n->right.get(), out);
}

// compared counts sweep points that passed every check; flat counts trees whose compiled program
// reported Flat().
struct SweepResult {
    int compared = 0;
    int flat = 0;
};

// Sweeps x over [-5, 5] on two copies of the tree, walked and run.
void CompareSweep(FormulaTranslator& ft, const std::string& text, const ExprNode* parsed, bool clearJump,
                  SweepResult& result) {
    // Two separate copies are needed because evaluation writes value, state and branch into the
    // nodes; with one shared tree the walk's writes would feed the run and hide any difference.
    Tree walked = CopyTree(parsed);
    Tree flat = CopyTree(parsed);
    const EvalProgram program = CompileTree(flat.get());
    if (program.Flat()) ++result.flat;
    std::vector<ExprNode*> walkedNodes, flatNodes;
    CollectNodes(walked.get(), walkedNodes);
    CollectNodes(flat.get(), flatNodes);
    ASSERT_EQ(walkedNodes.size(), flatNodes.size());
    bool walkJump = false, flatJump = false;
    // For k < 97, x = -5 + 10k/96: k = 0 gives -5, k = 48 gives exactly 0 and k = 96 gives 5. The
    // extra point k = 97 jumps back to x = 1.
    constexpr int kPoints = 97;
    for (int k = 0; k <= kPoints; ++k) {
        // The last points revisit 0 and the poles at 1 and -1 from the other side.
        const Real x = k < kPoints ? -5 + 10 * static_cast<Real>(k) / (kPoints - 1) : 1;
        ft.SetVariable(test::kX, x);
        // With clearJump each evaluation starts with a cleared flag; otherwise each path starts
        // from the flag it left itself, so the walk and the run keep separate jump histories that
        // must stay equal.
        ft.jumpFlag = clearJump ? false : walkJump;
        const bool walkDefined = ft.EvaluateTree(walked.get());
        walkJump = ft.jumpFlag;
        ft.jumpFlag = clearJump ? false : flatJump;
        const bool flatDefined = ft.Run(program);
        flatJump = ft.jumpFlag;
        const std::string where = text + " at x = " + std::to_string(static_cast<double>(x)) + "\n  tree: " +
                                  test::Show(walked.get());
        ASSERT_EQ(walkDefined, flatDefined) << where;
        // Real parts are compared bit for bit; imaginary parts are compared with == only.
        ASSERT_TRUE(SameBits(walked->value.re, flat->value.re))
            << where << ": " << static_cast<double>(walked->value.re) << " vs " << static_cast<double>(flat->value.re);
        ASSERT_EQ(walked->value.im, flat->value.im) << where;
        ASSERT_EQ(walkJump, flatJump) << where;
        // Every node's state and branch is compared, not only the root's, so the program must
        // leave the same per-node record the walk leaves, which later evaluations read.
        for (size_t i = 0; i < walkedNodes.size(); ++i) {
            ASSERT_EQ(walkedNodes[i]->state, flatNodes[i]->state) << where << " node " << i;
            ASSERT_EQ(walkedNodes[i]->branch, flatNodes[i]->branch) << where << " node " << i;
        }
        ++result.compared;
    }
}

TEST(EvalProgramProperty, RandomFormulasRunAsTheyAreWalked) {
    FormulaTranslator ft;
    // Fixes the atom "a" at 3 and "y" at -0.75 for every formula of the run.
    ft.SetVariable(op::kLetterA - op::kAt, 3);
    ft.SetVariable(test::kY, -0.75L);
    FormulaGenerator generator(20261213);
    SweepResult result;
    int parsed = 0;
    for (int round = 0; round < 2500; ++round) {
        const std::string text = generator.Next(4);
        Tree tree;
        // Texts that fail to parse are skipped; only parsed ones are counted and compared.
        if (ft.ParseFormula(text, tree) != 0) continue;
        ++parsed;
        // Even rounds clear the jump flag at each point; odd rounds let it carry over from point
        // to point.
        CompareSweep(ft, text, tree.get(), round % 2 == 0, result);
        // An ASSERT failing inside CompareSweep only returns from that helper, so the loop checks
        // HasFatalFailure and stops at the first mismatch.
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(parsed, 2000);
    // Most formulas take the flat path; the rest check that the walk stands in for it.
    EXPECT_GT(result.flat, parsed / 2);
    // Requires at least one tree that is not flat, so the fallback path is compared too.
    EXPECT_LT(result.flat, parsed);
}

TEST(EvalProgramProperty, ComplexModeAndImaginaryLettersAreWalked) {
    FormulaTranslator ft;
    FormulaGenerator generator(77);
    SweepResult result;
    // Complex mode is switched on before parsing, so every formula is both read and evaluated in
    // it.
    ft.SetComplexMode(true);
    for (int round = 0; round < 300; ++round) {
        const std::string text = generator.Next(3);
        Tree tree;
        if (ft.ParseFormula(text, tree) != 0) continue;
        CompareSweep(ft, text, tree.get(), true, result);
        if (HasFatalFailure()) return;
    }
    // Back in real mode a letter may still hold an imaginary part.
    ft.SetComplexMode(false);
    // Writes the slot directly with Complex(2, 1), giving letter a an imaginary part in real mode;
    // the three formulas below then carry it into both paths.
    ft.Store().slots[op::kLetterA - op::kAt] = Complex(2, 1);
    for (const char* text : {"a*x+1", "x^2+a", "(a+x)^3"}) {
        Tree tree;
        ASSERT_EQ(ft.ParseFormula(text, tree), 0);
        CompareSweep(ft, text, tree.get(), true, result);
    }
    EXPECT_GT(result.compared, 1000);
}

TEST(EvalProgram, WhichTreesAreFlat) {
    struct Row {
        const char* text;
        bool flat;
    };
    const Row rows[] = {
        {"3x^3-2x^2+x-5", true},
        {"(x^2+1)/(x^2-4x+5)", true},
        {"joinx(x^2|0,1-x|2,x/2)", true},
        {"max(x^2,1-x)-min(x,2)", true},
        {"exp(-x^2/2)*sin(3x)", true},
        {"(x^2+1)^1.5", true},
        {"x^a", true},
        {"sum(sin((2k-1)x)/(2k-1),k,1,10)", false},
        {"iter(3,x^2)", false},
        {"cis(x)", false},
        {"gamma(x)", false},
        {"2", false},
    };
    FormulaTranslator ft;
    for (const Row& row : rows) {
        Tree tree;
        ASSERT_EQ(ft.ParseFormula(row.text, tree), 0) << row.text;
        EXPECT_EQ(CompileTree(tree.get()).Flat(), row.flat) << row.text << "\n  " << test::Show(tree.get());
    }
    // A null tree compiles to a program that is not flat, yet running that program on a fresh
    // translator still reports a defined result.
    EXPECT_FALSE(CompileTree(nullptr).Flat());
    FormulaTranslator empty;
    EXPECT_TRUE(empty.Run(CompileTree(nullptr)));
}

}  // namespace
}  // namespace zv
