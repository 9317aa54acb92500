// How formula text is read: keywords from the left of a run, implied
// products, numbers, factorials, argument lists, precedence and the
// rewritings, shown as the trees they build.
#include <gtest/gtest.h>

#include <string>

#include "formula/FormulaTestSupport.h"

namespace zv {
namespace {

using test::ShowParsed;

// One expectation: the text as typed and the printout ShowParsed must give for it, written as
// prefix trees such as "(* X 2)".
struct ShapeRow {
    const char* text;
    const char* tree;
};

// Runs every row through the one translator passed in. A failure reports the text of its row.
void ExpectShapes(FormulaTranslator& ft, const ShapeRow* rows, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(ShowParsed(ft, rows[i].text), rows[i].tree) << rows[i].text;
}

TEST(ParserReading, RunsOfLettersAreReadFromTheLeft) {
    const ShapeRow rows[] = {
        {"xpi", "(* X 3.141592654)"},
        {"pix", "(* (* P I) X)"},
        {"sincos(x)", "(* (* (* S I) N) (COS X))"},
        {"xsin(x)", "(* X (SIN X))"},
        {"axx+bx+c", "(+ (+ (* (* A X) X) (* B X)) C)"},
        {"sin x", "(* (* (* S I) N) X)"},
        {"SiN(X)", "(SIN X)"},
        {"re(x)", "(* (* R E) X)"},            // RE is a keyword only in complex mode
        {"arg(x)", "(* (* (* A R) G) X)"},     // so is one-argument ARG
        {"abs(x,y)", "(ABSN X Y)"},
        {"arcsec(x)", "(ARCCOS (/ 1 X))"},
        {"argcsch(x)", "(ARGSINH (/ 1 X))"},
    };
    FormulaTranslator ft;
    ExpectShapes(ft, rows, std::size(rows));
}

// No exponent notation: "1e-3" is e minus 3. A space between digits joins them, so "2 3" is 23. A
// second decimal point ends the number, so "1.5.2" reads as 1.5. Writing things side by side
// multiplies them. Square and curly brackets group like round ones.
TEST(ParserReading, NumbersAndImpliedProducts) {
    const ShapeRow rows[] = {
        {"1E3", "(* E 3)"},  // no exponent notation: 1*e*3, and 1*u folds to u
        {"1e-3", "(- E 3)"},
        {"2 3", "23"},
        {"1.5.2", "1.5"},
        {".5", "0.5"},
        {"2x", "(* 2 X)"},
        {"x2", "(* X 2)"},
        {"2(x+1)", "(* 2 (+ X 1))"},
        {"(x-1)(x+1)", "(* (- X 1) (+ X 1))"},
        {"2sin(x)", "(* 2 (SIN X))"},
        {"[x+1]{x}", "(* (+ X 1) X)"},
    };
    FormulaTranslator ft;
    ExpectShapes(ft, rows, std::size(rows));
}

// "!" binds to the nearest operand, so 2x! is 2 * (x!). Unary minus becomes a product with -1 and
// binds looser than ^, so -x^2 is -(x^2). ^ groups to the right, while - and / group to the left.
// An integer exponent becomes POW, with the exponent written first.
TEST(ParserReading, FactorialsAndPrecedence) {
    const ShapeRow rows[] = {
        {"2x!", "(* 2 (FACT X))"},
        {"(x+1)!", "(FACT (+ X 1))"},
        {"x!", "(FACT X)"},
        {"(x)!", "(FACT X)"},
        {"-x^2", "(* -1 (POW 2 X))"},
        {"2^-x", "(^ 2 (* -1 X))"},
        {"x^y^z", "(^ X (^ Y Z))"},
        {"sin(x)^2", "(POW 2 (SIN X))"},
        {"x-y-z", "(- (- X Y) Z)"},
        {"x/y*z", "(* (/ X Y) Z)"},
        {"-2", "-2"},
        {"--x", "(* -1 (* -1 X))"},
    };
    FormulaTranslator ft;
    ExpectShapes(ft, rows, std::size(rows));
}

// Functions of many arguments nest in pairs from the left. A sum puts its term and index under
// TERM and its bounds under BOUNDS. joinx(f|a,g) becomes (JOIN f g a), nesting once for each
// further piece. chi(a,b,x) becomes a product of two HVS steps, and log(10,x) becomes a constant
// times LN.
TEST(ParserReading, ArgumentListsSumsAndJoins) {
    const ShapeRow rows[] = {
        {"MAX(A,B,C)", "(MAX (MAX A B) C)"},
        {"root(3,x)", "(ROOT 3 X)"},
        {"max(x,1+y)", "(MAX X (+ 1 Y))"},
        {"sum(n,n,1,10)", "(SUM (TERM N N) (BOUNDS 1 10))"},
        {"sum(n*x,n,1,x)", "(SUM (TERM (* N X) N) (BOUNDS 1 X))"},
        {"joinx(x+1|0,1-xx|2,-1)", "(JOIN (+ X 1) (JOIN (- 1 (* X X)) -1 2) 0)"},
        {"chi(0,1,x)", "(* (HVS X) (HVS (- 1 X)))"},
        {"log(10,x)", "(* 0.4342944819 (LN X))"},
    };
    FormulaTranslator ft;
    ExpectShapes(ft, rows, std::size(rows));
}

// These rows show the trees after simplification. Integer exponents, negative ones too, become
// POW; others stay ^. 0^0, x^0 and 1^x fold to 1. 1/tan and x/sin become COT and CSC. Constant
// subtrees fold, and 0 and 1 drop out of sums and products. A constant divisor becomes its
// reciprocal times the rest, so x/4 gives 0.25 * X. RAND is kept though its argument is constant.
TEST(ParserSimplify, PowersReciprocalsAndFolding) {
    const ShapeRow rows[] = {
        {"x^2", "(POW 2 X)"},
        {"x^2.5", "(^ X 2.5)"},
        {"x^a", "(^ X A)"},
        {"x^-2", "(POW -2 X)"},
        {"0^0", "1"},
        {"x^0", "1"},
        {"1^x", "1"},
        {"1/tan(x)", "(COT X)"},
        {"x/sin(x)", "(* X (CSC X))"},
        {"2*3+x", "(+ 6 X)"},
        {"0*ln(x)", "0"},
        {"x*0", "0"},
        {"1*x+0", "X"},
        {"0+x-0", "X"},
        {"x/1", "X"},
        {"x/4", "(* 0.25 X)"},
        {"x/0.000000001", "(* 1000000000 X)"},  // the real reciprocal, exact for small divisors
        {"rand(1)", "(RAND 1)"},
        {"ln(-1-x^2)", "(LN (- -1 (^ X 2)))"},  // undefined everywhere: left as read
    };
    FormulaTranslator ft;
    ExpectShapes(ft, rows, std::size(rows));
}

TEST(ParserSimplify, UndefinedConstantInAJoinPieceIsNotFolded) {
    // Folding ln(-1) to the scratch value of its failed evaluation would give
    // the left piece a value it does not have.
    FormulaTranslator ft;
    EXPECT_EQ(ShowParsed(ft, "joinx(ln(-1)|0,x)"), "(JOIN (LN -1) X 0)");
    // At x = -1 the evaluation yields no value.
    EXPECT_FALSE(test::ValueAt(ft, "joinx(ln(-1)|0,x)", -1).has_value());
    // At x = 3 the value is that of the right piece, x itself.
    EXPECT_EQ(test::ValueAt(ft, "joinx(ln(-1)|0,x)", 3)->re, 3);
}

// The condition child survives the simplifier next to the two constant branches. Show prints this
// operator as the number 193.
TEST(ParserSimplify, SelectorsKeepTheirCondition) {
    FormulaTranslator ft;
    Tree tree = MakeNode(op::kSelectRight, NumberNode(Complex(1)), NumberNode(Complex(2)));
    tree->third = MakeNode(op::kLetterX);
    ft.SimplifyTree(tree);
    EXPECT_EQ(test::Show(tree.get()), "(193 1 2 X)");
}

// Simplification makes test evaluations. The values of x and y and jumpFlag set beforehand must
// read the same after ParseFormula returns.
TEST(ParserSimplify, RestoresTheStoreAfterTheTestEvaluations) {
    FormulaTranslator ft;
    ft.SetVariable(test::kX, 1.25L);
    ft.SetVariable(test::kY, -2);
    ft.jumpFlag = false;
    Tree tree;
    ASSERT_EQ(ft.ParseFormula("tan(x)+y/x+iter(3,x^2)", tree), 0);
    EXPECT_EQ(ft.GetVariable(test::kX), 1.25L);
    EXPECT_EQ(ft.GetVariable(test::kY), -2);
    EXPECT_FALSE(ft.jumpFlag);
}

// In complex mode RE, ARG with one argument, and CONJ are keywords, and i is the imaginary unit. A
// constant such as arg(1,1) or 2i folds into a number node.
TEST(ParserComplexMode, KeywordsAndTheUnit) {
    const ShapeRow rows[] = {
        {"re(x)", "(RE X)"},
        {"arg(z)", "(ARG Z)"},
        {"arg(1,1)", "0.7853981634"},
        {"conj(z)", "(CONJ Z)"},
        {"i", "0+1i"},
        {"2i*z", "(* 0+2i Z)"},
    };
    FormulaTranslator ft;
    ft.SetComplexMode(true);
    ExpectShapes(ft, rows, std::size(rows));
}

struct ErrorRow {
    const char* text;
    ErrorCode code;
};

// Each parse starts from a non-null tree, so the test sees that a failure always leaves the tree
// null. Grouped by code: 9 for empty or blank text, 108 for unpaired brackets, 6 for a missing
// operand or argument, 101 for too many arguments, 17 for a bad sum index or iteration count, and
// 1 for other misplaced characters and commas.
TEST(ParserErrors, CodesOfMalformedText) {
    const ErrorRow rows[] = {
        {"", 9},
        {"    ", 9},
        {"(x", 108},
        {"x)", 108},
        {")x(", 108},
        {"x#2", 1},
        {"x;2", 1},
        {"x\xe9", 1},  // bytes above 127 would collide with keyword codes
        {"sin+1", 6},
        {"()", 6},
        {"x+", 6},
        {"*x", 6},
        {"sin", 6},
        {"max(x)", 6},
        {"x!!", 6},  // the second mark puts a FACT before FACT, which needs '('
        {"root(3,8,1)", 101},
        {"iter(1,2,3)", 101},
        {"1,2", 1},
        {"(1,2)", 1},
        {"sin(1,2)", 1},
        {"max(1,(2,3))", 1},
        {"!x", 1},
        {"sum(n,nn,1,3)", 1},
        {"sum(n,n,1)", 1},
        {"chi(1,2)", 1},
        {"sum(x,2,1,3)", 17},
        {"sum(x,@,1,3)", 17},
        {"iter(0,x)", 17},
        {"iter(-1,x)", 17},
        {"iter(x,x)", 17},
        {"iter(3000000000,x)", 17},
    };
    FormulaTranslator ft;
    for (const ErrorRow& row : rows) {
        Tree tree = NumberNode(Complex(1));
        EXPECT_EQ(ft.ParseFormula(row.text, tree), row.code) << '"' << row.text << '"';
        EXPECT_EQ(tree, nullptr) << "a failed parse delivers no tree: " << row.text;
    }
}

TEST(ParserErrors, TextBeyondTheWorkingBuffer) {
    FormulaTranslator ft;
    Tree tree;
    // 4999 characters is the longest text accepted here; one more character gives code 17.
    std::string text(4999, '1');
    EXPECT_EQ(ft.ParseFormula(text, tree), 0);
    text.push_back('1');
    EXPECT_EQ(ft.ParseFormula(text, tree), 17);
    // Implied products lengthen the text while keywords are read.
    EXPECT_EQ(ft.ParseFormula(std::string(2600, 'A'), tree), 17);
    // So does the square byte, rewritten as "^2".
    EXPECT_EQ(ft.ParseFormula("x" + std::string(2600, '\xfd'), tree), 17);
    // A single square byte after x stays within the limit and reads as x squared.
    EXPECT_EQ(ft.ParseFormula("x\xfd", tree), 0);
    EXPECT_EQ(test::Show(tree.get()), "(POW 2 X)");
}

}  // namespace
}  // namespace zv
