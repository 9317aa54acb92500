// The user's own functions: what a definition may be, and how calls expand.
#include <gtest/gtest.h>

#include <string>

#include "formula/FormulaTestSupport.h"
#include "formula/ParserSteps.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::ValueAt;

// Runs only the user-function expansion step on the text, using the translator's functions. It
// returns the expanded text, or "error N", so that texts and codes compare in one EXPECT_EQ.
std::string Expanded(const FormulaTranslator& ft, std::string text) {
    const ErrorCode e = parse::ExpandUserFunctions(text, ft.UserFunctions());
    return e ? "error " + std::to_string(e) : text;
}

// The rows run in order on one translator, so only the two accepted rows (ABCDEFGHI and f) add
// entries, and the last row fails because F then exists. Nine letters are accepted and ten are
// not. Digits or spaces in a name, an empty formula or one of 61 characters, a keyword name and a
// malformed formula each have their own code. A failure never changes the count.
TEST(UserFunctionDefinition, NamesAndFormulasAreChecked) {
    static const std::string long61(61, 'X');
    const char* kLongFormula = long61.c_str();
    const struct {
        const char* name;
        const char* formula;
        bool ofX;
        ErrorCode code;
    } rows[] = {
        {"", "X", true, 1024},
        {"ABCDEFGHIJ", "X", true, 1116},
        {"F1", "X", true, 1144},
        {"F G", "X", true, 1144},
        {"F", "", true, 2024},
        {"F", kLongFormula, true, 2116},
        {"SIN", "X", true, 1122},
        {"JOINQ", "X", true, 1122},
        {"RE", "X", true, 1122},  // a keyword name in either mode
        {"F", "SIN+1", true, 2006},
        {"F", "(X", true, 2108},
        {"ABCDEFGHI", "X", true, 0},
        {"f", "x^2", true, 0},  // upper-cased
        {"F", "X", true, 1122},  // now taken
    };
    FormulaTranslator ft;
    for (const auto& row : rows) {
        const std::size_t before = ft.UserFunctions().size();
        const ErrorCode code = ft.AddUserFunction(row.name, row.formula, row.ofX, true, -1);
        EXPECT_EQ(code, row.code) << row.name << " = " << row.formula;
        EXPECT_EQ(ft.UserFunctions().size(), before + (code == 0 ? 1 : 0));
    }
    ASSERT_EQ(ft.UserFunctions().size(), 2u);
    EXPECT_EQ(ft.UserFunctions()[1].name, "F");
    EXPECT_EQ(ft.UserFunctions()[1].formula, "X^2");
    EXPECT_TRUE(ft.NameInUse("F"));
    EXPECT_TRUE(ft.NameInUse("PROD"));
    EXPECT_TRUE(ft.NameInUse("joinz"));
    EXPECT_FALSE(ft.NameInUse("G"));
    // The second argument is the index of an entry to leave out, so an entry's own name is free
    // while it is edited. Keyword names such as PROD and joinz count as taken, in any case.
    EXPECT_FALSE(ft.NameInUse("F", 1)) << "the entry being edited is left out";
    EXPECT_TRUE(ft.NameInUse("F", 0));
}

// The optional last argument receives a warning while the definition is still added: 140 for "2"
// as a function of x, 141 for "X+1" as a function of x and y. "X*Y" gives 0, and 0 is also written
// when the fourth argument is false.
TEST(UserFunctionDefinition, WarningsDoNotStopTheDefinition) {
    FormulaTranslator ft;
    ErrorCode warning = -1;
    EXPECT_EQ(ft.AddUserFunction("C", "2", true, true, -1, &warning), 0);
    EXPECT_EQ(warning, 140);
    EXPECT_EQ(ft.AddUserFunction("G", "X+1", false, true, -1, &warning), 0);
    EXPECT_EQ(warning, 141);
    EXPECT_EQ(ft.AddUserFunction("H", "X*Y", false, true, -1, &warning), 0);
    EXPECT_EQ(warning, 0);
    EXPECT_EQ(ft.AddUserFunction("K", "2", true, false, -1, &warning), 0);
    EXPECT_EQ(warning, 0) << "no warning asked for";
    EXPECT_EQ(ft.UserFunctions().size(), 4u);
}

// The last argument picks the entry to replace; -1 appends. Editing F as a function of x and y
// leaves kind 1. A rename onto another entry's name or a keyword gives 1122. A free name replaces
// entry 0 in place, and the count stays two.
TEST(UserFunctionDefinition, EditingReplacesInPlaceAndKeepsTheKind) {
    FormulaTranslator ft;
    ASSERT_EQ(ft.AddUserFunction("F", "X+1", true, false, -1), 0);
    ASSERT_EQ(ft.AddUserFunction("G", "X-1", true, false, -1), 0);
    EXPECT_EQ(ft.AddUserFunction("F", "X+2", false, false, 0), 0) << "its own name is no duplicate";
    EXPECT_EQ(ft.UserFunctions()[0].formula, "X+2");
    EXPECT_EQ(ft.UserFunctions()[0].kind, 1) << "switching to x,y keeps a function of x";
    EXPECT_EQ(ft.AddUserFunction("G", "X", true, false, 0), 1122) << "renamed onto another function";
    EXPECT_EQ(ft.AddUserFunction("SIN", "X", true, false, 0), 1122);
    EXPECT_EQ(ft.AddUserFunction("H", "X*3", true, false, 0), 0);
    EXPECT_EQ(ft.UserFunctions()[0].name, "H");
    EXPECT_EQ(ft.UserFunctions().size(), 2u);
}

// A call becomes its definition in brackets, with each X and Y replaced by its argument in
// brackets: with F = XX, F(2) gives ((2)(2)). A nested call puts the expanded inner call into each
// place. An empty argument gives 108 and a missing one 24, and ParseFormula returns the same
// codes. At x = 3, F(2)+F(X+1) is 4 + 16 = 20.
TEST(UserFunctionExpansion, CallsAreReplacedByTheBracketedDefinition) {
    FormulaTranslator ft;
    ASSERT_EQ(ft.AddUserFunction("F", "XX", true, false, -1), 0);
    ASSERT_EQ(ft.AddUserFunction("G", "X-Y", false, false, -1), 0);
    EXPECT_EQ(Expanded(ft, "F(2)+F(X+1)"), "((2)(2))+((X+1)(X+1))");
    EXPECT_EQ(Expanded(ft, "F(F(2))"), "((((2)(2)))(((2)(2))))");
    EXPECT_EQ(Expanded(ft, "G(X,Y+1)"), "((X)-(Y+1))");
    EXPECT_EQ(Expanded(ft, "XF(2)"), "XF(2)") << "a call is a whole run of letters";
    EXPECT_EQ(Expanded(ft, "F2"), "F2");
    EXPECT_EQ(Expanded(ft, "F()"), "error 108");
    EXPECT_EQ(Expanded(ft, "F(())"), "error 108");
    EXPECT_EQ(Expanded(ft, "G(1)"), "error 24");
    EXPECT_EQ(Expanded(ft, "G(,1)"), "error 24");
    EXPECT_TRUE(test::NearReal(ValueAt(ft, "F(2)+F(X+1)", 3)->re, 20, 0));
    EXPECT_TRUE(test::NearReal(ValueAt(ft, "G(5,X)", 3)->re, 2, 0));
    Tree tree;
    EXPECT_EQ(ft.ParseFormula("F()", tree), 108);
    EXPECT_EQ(ft.ParseFormula("G(1)", tree), 24);
}

// Letters inside a keyword such as MAX, EXP or JOINY, or inside another function's name such as
// MAXI or XRAY, are not taken as X or Y. H(3) is (3+1)*2 + exp(0) = 9, and K(3) is 3*10 = 30. With
// y set to 5, J(1,2) is 2.
TEST(UserFunctionExpansion, ProtectedNamesKeepTheirLetters) {
    FormulaTranslator ft;
    ASSERT_EQ(ft.AddUserFunction("MAXI", "X+1", true, false, -1), 0);
    ASSERT_EQ(ft.AddUserFunction("XRAY", "X*10", true, false, -1), 0);
    ASSERT_EQ(ft.AddUserFunction("H", "MAXI(X)*2+EXP(0)", true, false, -1), 0);
    ASSERT_EQ(ft.AddUserFunction("K", "XRAY(X)", true, false, -1), 0);
    ASSERT_EQ(ft.AddUserFunction("J", "JOINY(X|Y,MAX(X,Y))", false, false, -1), 0);
    EXPECT_EQ(Expanded(ft, "K(3)"), "((((3))*10))");
    EXPECT_EQ(ValueAt(ft, "H(3)")->re, 9);
    EXPECT_EQ(ValueAt(ft, "K(3)")->re, 30);
    ft.SetVariable(test::kY, 5);
    EXPECT_EQ(ValueAt(ft, "J(1,2)")->re, 2);
    // An argument's own letters are not substituted again.
    ASSERT_EQ(ft.AddUserFunction("S", "X+Y", false, false, -1), 0);
    EXPECT_EQ(Expanded(ft, "S(Y,X)"), "((Y)+(X))");
}

// G was defined before F existed, so its F stays the variable F times X. F is set to 2 here, while
// a direct call F(3) now expands to 3^2.
TEST(UserFunctionExpansion, LaterDefinitionsAreNotSeenByEarlierOnes) {
    FormulaTranslator ft;
    ASSERT_EQ(ft.AddUserFunction("G", "F(X)+1", true, false, -1), 0);
    ASSERT_EQ(ft.AddUserFunction("F", "X^2", true, false, -1), 0);
    ft.SetVariable(op::kLetterA + 5 - op::kAt, 2);  // the variable F
    EXPECT_EQ(ValueAt(ft, "G(3)")->re, 7);           // F*3 + 1
    EXPECT_EQ(ValueAt(ft, "F(3)")->re, 9);
}

TEST(UserFunctionExpansion, TextBeyondTheLimitIsRefused) {
    FormulaTranslator ft;
    ASSERT_EQ(ft.AddUserFunction("F", "XXXXXXXXXX", true, false, -1), 0);
    Tree tree;
    // F has ten X, so each level multiplies the length about tenfold. Three levels stay under the
    // limit; a fourth, of roughly 30000 characters, gives 17.
    EXPECT_EQ(ft.ParseFormula("F(F(F(X)))", tree), 0);
    EXPECT_EQ(ft.ParseFormula("F(F(F(F(X))))", tree), 17);
    // A definition that calls itself (F was no function when it was read)
    // expands until the limit.
    ASSERT_EQ(ft.AddUserFunction("R", "R(X)+1", true, false, -1), 0);
    EXPECT_EQ(ft.ParseFormula("R(1)", tree), 17);
}

}  // namespace
}  // namespace zv
