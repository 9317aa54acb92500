// The buttons of the user-function dialog over a translator's function list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/UserFunctionDialog.h"
#include "resources/Resources.h"

namespace zv {
namespace {

// Fills only the formula field of the chosen kind, formulaX when ofXOnly is set and formulaXY
// otherwise, and sets the radio state to match.
FuncDialogState Typed(const char* name, const char* formula, bool ofXOnly = true) {
    FuncDialogState s;
    s.name = name;
    (ofXOnly ? s.formulaX : s.formulaXY) = formula;
    s.ofXOnly = ofXOnly;
    return s;
}

// One row of the Enter table: the case name, the typed name and formula, the kind radio, and the
// expected code, warning and focused control.
struct EnterRow {
    const char* name;
    const char* fnName;
    const char* formula;
    bool ofXOnly;
    ErrorCode code;
    ErrorCode warning;
    int focus;
};

// Codes above 1000 point at a field: 1xxx rows focus the name and 2xxx rows focus a formula box.
// For example, 1116 is a ten-letter name and 2024 an empty formula. The two warnings come with
// code 0, for a constant formula of x and for a formula of x,y that never uses y.
const EnterRow kEnterRows[] = {
    {"NineLetters", "abcdefghi", "x+1", true, err::kOk, err::kOk, fnctl::kName},
    {"TenLetters", "abcdefghij", "x+1", true, 1116, err::kOk, fnctl::kName},
    {"Digit", "F1", "x+1", true, 1144, err::kOk, fnctl::kName},
    {"Keyword", "SIN", "x+1", true, 1122, err::kOk, fnctl::kName},
    {"JoinName", "joinq", "x+1", true, 1122, err::kOk, fnctl::kName},
    {"EmptyName", "", "x+1", true, 1024, err::kOk, fnctl::kName},
    {"EmptyFormula", "F", "", true, 2024, err::kOk, fnctl::kFormulaX},
    {"BadFormulaOfXY", "F", "x+(y", false, 2108, err::kOk, fnctl::kFormulaXY},
    {"ConstantWarns", "F", "2", true, err::kOk, err::kNoHayCasosX, fnctl::kName},
    {"NoYWarns", "G", "x*2", false, err::kOk, err::kNoHayCasosY, fnctl::kName},
};

class EnterCodes : public ::testing::TestWithParam<EnterRow> {};

TEST_P(EnterCodes, CodeWarningAndFocus) {
    const EnterRow& r = GetParam();
    FormulaTranslator ft;
    FuncDialogState s = Typed(r.fnName, r.formula, r.ofXOnly);
    // FuncDialogEnter checks the typed fields against the translator and adds the function when
    // they pass.
    const FuncDialogResult res = FuncDialogEnter(ft, s);
    EXPECT_EQ(res.code, r.code);
    EXPECT_EQ(res.warning, r.warning);
    EXPECT_EQ(res.focus, r.focus);
    const bool ok = r.code == err::kOk;
    // A fresh translator starts empty, so success leaves exactly one function and failure leaves
    // none.
    EXPECT_EQ(ft.UserFunctions().size(), ok ? 1u : 0u) << "the list is unchanged after a failure";
    EXPECT_EQ(res.documentChanged, ok);
    EXPECT_EQ(res.refillList, ok);
    if (ok) {
        EXPECT_TRUE(s.name.empty() && s.formulaX.empty() && s.formulaXY.empty()) << "fields cleared";
    } else {
        EXPECT_EQ(s.name, r.fnName) << "fields kept for correction";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, EnterCodes, ::testing::ValuesIn(kEnterRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FunctionDialog, EnterUpperCasesAndTheListShowsTheLines) {
    FormulaTranslator ft;
    FuncDialogState s = Typed("cubo", "x^3");
    ASSERT_EQ(FuncDialogEnter(ft, s).code, err::kOk);
    s = Typed("dist", "sqr(x^2+y^2)", false);
    ASSERT_EQ(FuncDialogEnter(ft, s).code, err::kOk);
    // Names and formulas are stored upper-cased and listed as "NAME(X) = FORMULA" or "NAME(X,Y) =
    // FORMULA".
    EXPECT_EQ(FunctionListLines(ft.UserFunctions()),
              (std::vector<std::string>{"CUBO(X) = X^3", "DIST(X,Y) = SQR(X^2+Y^2)"}));
    Tree t;
    ASSERT_EQ(ft.ParseFormula("cubo(2)+dist(3,4)", t), err::kOk);
    ASSERT_TRUE(ft.EvaluateTree(t.get()));
    // cubo(2) = 8 and dist(3,4) = sqr(9+16) = 5, so the sum is 13.
    EXPECT_NEAR(static_cast<double>(t->value.re), 13, 1e-15);
}

TEST(FunctionDialog, EmptyListOrNoChoiceAmongSeveralAsksForASelection) {
    FormulaTranslator ft;
    FuncDialogState s;
    // The third argument selects editar when true and copiar when false. With an empty list, both
    // of them and borrar ask for a selection.
    EXPECT_EQ(FuncDialogLoad(ft, s, true).code, err::kSeleccioneAlgo);
    EXPECT_EQ(FuncDialogLoad(ft, s, false).code, err::kSeleccioneAlgo);
    EXPECT_EQ(FuncDialogDelete(ft, s).code, err::kSeleccioneAlgo);

    s = Typed("F", "x+1");
    ASSERT_EQ(FuncDialogEnter(ft, s).code, err::kOk);
    EXPECT_EQ(FuncDialogLoad(ft, s, false).code, err::kOk) << "the only one is taken";
    EXPECT_EQ(s.name, "F");
    s = Typed("G", "x+2");
    ASSERT_EQ(FuncDialogEnter(ft, s).code, err::kOk);
    // With two entries and no selection, editar and borrar both refuse, and nothing is deleted.
    EXPECT_EQ(FuncDialogLoad(ft, s, true).code, err::kSeleccioneAlgo);
    EXPECT_EQ(FuncDialogDelete(ft, s).code, err::kSeleccioneAlgo);
    EXPECT_EQ(ft.UserFunctions().size(), 2u);
}

TEST(FunctionDialog, EditarReplacesAndKeepsTheKind) {
    FormulaTranslator ft;
    FuncDialogState s = Typed("F", "x+1");
    ASSERT_EQ(FuncDialogEnter(ft, s).code, err::kOk);
    s = Typed("G", "x*y", false);
    ASSERT_EQ(FuncDialogEnter(ft, s).code, err::kOk);

    // selection is a list index. Loading it for editar marks that entry, so the next Enter
    // replaces it.
    s.selection = 1;
    ASSERT_EQ(FuncDialogLoad(ft, s, true).code, err::kOk);
    EXPECT_EQ(s.name, "G");
    EXPECT_EQ(s.formulaXY, "X*Y");
    EXPECT_FALSE(s.ofXOnly) << "the radio of its kind is checked";
    EXPECT_EQ(s.marked, 1);
    s.name = "H";
    s.formulaXY = "x-y";
    ASSERT_EQ(FuncDialogEnter(ft, s).code, err::kOk);
    EXPECT_EQ(FunctionListLines(ft.UserFunctions()), (std::vector<std::string>{"F(X) = X+1", "H(X,Y) = X-Y"}));
    EXPECT_EQ(s.marked, -1) << "the marked entry is forgotten";

    // A function of x edited with the x,y radio stays a function of x.
    s.selection = 0;
    ASSERT_EQ(FuncDialogLoad(ft, s, true).code, err::kOk);
    s.ofXOnly = false;
    s.formulaXY = "x+2";
    ASSERT_EQ(FuncDialogEnter(ft, s).code, err::kOk);
    // Kind 1 is kept even though the x,y radio was on, and the formula is taken from formulaXY.
    EXPECT_EQ(ft.UserFunctions()[0].kind, 1);
    EXPECT_EQ(ft.UserFunctions()[0].formula, "X+2");
}

TEST(FunctionDialog, EditarCannotRenameToATakenName) {
    FormulaTranslator ft;
    FuncDialogState s = Typed("F", "x+1");
    ASSERT_EQ(FuncDialogEnter(ft, s).code, err::kOk);
    s = Typed("G", "x+2");
    ASSERT_EQ(FuncDialogEnter(ft, s).code, err::kOk);
    s.selection = 1;
    ASSERT_EQ(FuncDialogLoad(ft, s, true).code, err::kOk);
    s.name = "F";
    // While G is being edited, the name of another entry or a keyword is refused with 1122.
    EXPECT_EQ(FuncDialogEnter(ft, s).code, 1122);
    s.name = "sin";
    EXPECT_EQ(FuncDialogEnter(ft, s).code, 1122);
    s.name = "G";
    s.formulaX = "x+3";
    EXPECT_EQ(FuncDialogEnter(ft, s).code, err::kOk) << "its own name is free";
    EXPECT_EQ(FunctionListLines(ft.UserFunctions()), (std::vector<std::string>{"F(X) = X+1", "G(X) = X+3"}));
}

TEST(FunctionDialog, CopiarLoadsATemplateForANewEntry) {
    FormulaTranslator ft;
    FuncDialogState s = Typed("F", "x+1");
    ASSERT_EQ(FuncDialogEnter(ft, s).code, err::kOk);
    // Copiar fills the fields from the only entry but marks nothing, so the next Enter adds a new
    // function.
    ASSERT_EQ(FuncDialogLoad(ft, s, false).code, err::kOk);
    EXPECT_EQ(s.marked, -1);
    EXPECT_EQ(FuncDialogEnter(ft, s).code, 1122) << "same name as a new entry";
    s.name = "F2";
    // A digit in the name gives 1144, as in the table.
    EXPECT_EQ(FuncDialogEnter(ft, s).code, 1144);
    s.name = "FF";
    EXPECT_EQ(FuncDialogEnter(ft, s).code, err::kOk);
    EXPECT_EQ(ft.UserFunctions().size(), 2u);
}

TEST(FunctionDialog, BorrarRemovesTheSelectionAndMarksTheDocument) {
    FormulaTranslator ft;
    for (const char* n : {"F", "G", "H"}) {
        FuncDialogState s = Typed(n, "x");
        ASSERT_EQ(FuncDialogEnter(ft, s).code, err::kOk);
    }
    FuncDialogState s;
    // Loads entry 2, H, for editar, then deletes entry 0, F.
    s.selection = 2;
    ASSERT_EQ(FuncDialogLoad(ft, s, true).code, err::kOk);
    EXPECT_EQ(s.marked, 2);
    s.selection = 0;
    const FuncDialogResult r = FuncDialogDelete(ft, s);
    EXPECT_EQ(r.code, err::kOk);
    EXPECT_TRUE(r.documentChanged);
    EXPECT_TRUE(r.refillList);
    EXPECT_EQ(FunctionListLines(ft.UserFunctions()), (std::vector<std::string>{"G(X) = X", "H(X) = X"}));
    EXPECT_EQ(s.marked, 1) << "the marked entry moves with the list";
    s.selection = 1;
    // Index 1 now holds H, the marked entry.
    FuncDialogDelete(ft, s);
    EXPECT_EQ(s.marked, -1) << "a deleted entry is no longer marked";
}

TEST(FunctionDialog, HelpTextOfTheMode) {
    // Each mode, real or complex, has its own help text name.
    EXPECT_EQ(FormulaHelpTextName(false), "FNLIBH");
    EXPECT_EQ(FormulaHelpTextName(true), "FNLIBCH");
    for (bool complex : {false, true}) {
        const std::string* text = res::FindText(FormulaHelpTextName(complex));
        ASSERT_NE(text, nullptr);
        // Trailing CR and LF are skipped so that the last visible characters can be compared with
        // the marker.
        const std::size_t end = text->find_last_not_of("\r\n");
        ASSERT_NE(end, std::string::npos);
        // end indexes the last kept character, so end - 2 is where the three-character marker
        // starts.
        EXPECT_EQ(text->substr(end - 2, 3), "???") << "the marker ends the text";
        for (const char* fn : {"sin", "sum(", "iter(", "joinx", "gamma", "binom"}) {
            EXPECT_NE(text->find(fn), std::string::npos) << fn;
        }
        // Only the complex text mentions conj.
        EXPECT_EQ(text->find("conj") != std::string::npos, complex);
    }
}

TEST(FunctionDialog, TemplateHasItsControls) {
    const res::DialogTemplate* d = res::FindDialog("FNLIB");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->caption, "funciones del usuario");
    // An empty text means only the control's presence is checked.
    const std::pair<int, const char*> controls[] = {
        {211, ""},      {251, "nombre(x) ="}, {252, "nombre(x,y) ="}, {212, ""},         {213, ""},
        {293, ""},      {91, "enter"},        {51, "editar"},         {95, "copiar"},    {52, "borrar"},
        {2, "cerrar"},
    };
    for (const auto& [id, text] : controls) {
        const res::ControlTemplate* c = d->Control(id);
        ASSERT_NE(c, nullptr) << id;
        if (*text) {
            EXPECT_EQ(c->text, text) << id;
        }
    }
    // Control 91, enter, is the default button, and 293 is the list box.
    EXPECT_EQ(d->Control(91)->kind, res::ControlTemplate::Kind::DefaultButton);
    EXPECT_EQ(d->Control(293)->kind, res::ControlTemplate::Kind::ListBox);
}

}  // namespace
}  // namespace zv
