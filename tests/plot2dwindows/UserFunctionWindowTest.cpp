// The user-function library of a 2D window: the dialog's buttons as the
// user presses them, and the window's items following the functions.
#include <gtest/gtest.h>

#include "Plot2WindowFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/HelpText.h"
#include "formula/FormulaTranslator.h"
#include "formula/OpCodes.h"
#include "dialogs/UserFunctionDialog.h"
#include "layers/windows/LaunchValues.h"
#include "layers/windows/TFuncDlg.h"
#include "platform/Application.h"
#include "platform/TestScript.h"
#include "plot/CompileItem.h"
#include "plot2d/windows/TPlot2Win.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

class UserFunctions : public p2test::WindowTest {
protected:
    UserFunctions() : WindowTest("zv-fnlib-") {}

    void SetUp() override {
        WindowTest::SetUp();
        win_ = NewWindow(true);
    }
    void TearDown() override {
        win_->Destroy();
        WindowTest::TearDown();
    }

    TFuncDlg& Open() {
        EXPECT_TRUE(win_->Command(TFuncWin::kCmdDefineFunction));
        EXPECT_NE(win_->FunctionDialog(), nullptr);
        return *win_->FunctionDialog();
    }

    // Types a definition and presses "enter"; returns the error box's text ("" none).
    std::string Enter(TFuncDlg& d, const std::string& name, const std::string& formula, bool ofXOnly = true) {
        d.SetText(fnctl::kName, name);
        d.Check(fnctl::kRadioX, ofXOnly);
        d.Check(fnctl::kRadioXY, !ofXOnly);
        d.SetText(ofXOnly ? fnctl::kFormulaX : fnctl::kFormulaXY, formula);
        return Press(d, fnctl::kEnter);
    }

    // Error boxes are answered by the script's default; only their texts matter here.
    std::string Press(TFuncDlg& d, int id) {
        const std::size_t shown = script_.Messages().size();
        d.PressButton(id);
        return script_.Messages().size() > shown ? script_.Messages().back().text : "";
    }

    std::vector<std::string> Lines(const TFuncDlg& d) const {
        std::vector<std::string> lines;
        for (int i = 0; i < d.Count(fnctl::kList); ++i) lines.push_back(d.ItemText(fnctl::kList, i));
        return lines;
    }

    // The value of item `index`'s curve at x.
    Real CurveAt(int index, Real x) {
        FormulaTranslator& ft = win_->Translator();
        const Tree& t = win_->Items().Item(index).trees[kTreeY];
        EXPECT_NE(t, nullptr);
        if (!t) return -1;
        ft.SetVariable(op::kLetterX - op::kAt, x);
        EXPECT_TRUE(ft.EvaluateTree(t.get()));
        return t->value.re;
    }

    TPlot2Win* win_ = nullptr;
};

TEST_F(UserFunctions, TheNameIsCheckedWhenEntered) {
    TFuncDlg& d = Open();
    EXPECT_TRUE(d.IsVisible());
    EXPECT_EQ(d.Caption(), "funciones del usuario");
    EXPECT_TRUE(d.Checked(fnctl::kRadioX));
    struct Row {
        const char* name;
        const char* message;  // "" accepted
    };
    const Row rows[] = {
        {"nueveletr", ""},
        {"diezletras", "demasiado"},
        {"F1", "a ... z s\xF3lo"},
        {"SIN", "etiqueta duplicada"},
        {"joinq", "etiqueta duplicada"},
        {"nueveletr", "etiqueta duplicada"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Enter(d, r.name, "x+1"), r.message);
        // A refused entry stays in the fields to be corrected.
        if (*r.message) {
            EXPECT_EQ(d.Text(fnctl::kName), r.name);
        }
    }
    EXPECT_EQ(Lines(d), std::vector<std::string>{"NUEVELETR(X) = X+1"});
}

TEST_F(UserFunctions, AFormulaWithoutXIsAddedWithAWarning) {
    TFuncDlg& d = Open();
    EXPECT_EQ(Enter(d, "dos", "2"), "no hay casos de X");
    EXPECT_EQ(Enter(d, "suma", "x", false), "no hay casos de Y");
    EXPECT_EQ(Lines(d), (std::vector<std::string>{"DOS(X) = 2", "SUMA(X,Y) = X"}));
}

TEST_F(UserFunctions, EnteringRecompilesTheItemsAndMarksTheDocumentChanged) {
    int index = -1;
    const std::string_view texts[] = {"", "ff(x)"};
    ASSERT_EQ(win_->AddFormulaItem(201, texts, index), err::kOk);
    // Before FF exists the text reads F times F times x, and F is 0.
    EXPECT_EQ(CurveAt(index, 2), 0);
    win_->MarkChanged(false);

    TFuncDlg& d = Open();
    EXPECT_EQ(Enter(d, "ff", "x*x+1"), "");
    EXPECT_TRUE(win_->IsChanged());
    EXPECT_EQ(CurveAt(index, 2), 5);
    // The fields are empty for the next definition.
    EXPECT_EQ(d.Text(fnctl::kName), "");
    EXPECT_EQ(d.Text(fnctl::kFormulaX), "");

    // "editar" loads it; the next "enter" replaces it.
    d.SetSelectedIndex(fnctl::kList, 0);
    EXPECT_EQ(Press(d, fnctl::kEdit), "");
    EXPECT_EQ(d.Text(fnctl::kName), "FF");
    EXPECT_EQ(d.Text(fnctl::kFormulaX), "X*X+1");
    d.SetText(fnctl::kFormulaX, "x-1");
    EXPECT_EQ(Press(d, fnctl::kEnter), "");
    EXPECT_EQ(Lines(d), std::vector<std::string>{"FF(X) = X-1"});
    EXPECT_EQ(CurveAt(index, 2), 1);

    // "borrar" takes it away; the item reads F times F times x again.
    win_->MarkChanged(false);
    d.SetSelectedIndex(fnctl::kList, 0);
    EXPECT_EQ(Press(d, fnctl::kDelete), "");
    EXPECT_TRUE(Lines(d).empty());
    EXPECT_TRUE(win_->IsChanged());
    EXPECT_EQ(CurveAt(index, 2), 0);
}

TEST_F(UserFunctions, ButtonsOnAnEmptyOrUnselectedListAskForASelection) {
    TFuncDlg& d = Open();
    for (int id : {fnctl::kEdit, fnctl::kCopy, fnctl::kDelete}) EXPECT_EQ(Press(d, id), "seleccione algo") << id;
    EXPECT_EQ(Enter(d, "uno", "x+1"), "");
    EXPECT_EQ(Enter(d, "otro", "x+2"), "");
    d.SetSelectedIndex(fnctl::kList, -1);
    EXPECT_EQ(Press(d, fnctl::kDelete), "seleccione algo");
    EXPECT_EQ(Lines(d).size(), 2u);
    // "cerrar" hides it; the command shows the same dialog again.
    d.PressButton(fnctl::kClose);
    EXPECT_FALSE(d.IsVisible());
    EXPECT_EQ(&Open(), &d);
}

TEST_F(UserFunctions, TheLibraryCommandShowsTheFormulaHelpOfTheMode) {
    for (const bool complex : {false, true}) {
        SCOPED_TRACE(complex);
        win_->Translator().SetComplexMode(complex);
        ASSERT_TRUE(win_->Command(TFuncWin::kCmdLibraryHelp));
        platform::Window* help = win_->HelpWindow();
        ASSERT_NE(help, nullptr);
        std::string expected;
        ASSERT_EQ(LoadHelpText(FormulaHelpTextName(complex), expected), err::kOk);
        EXPECT_EQ(help->ClientText(), expected);
    }
    EXPECT_TRUE(script_.Messages().empty());
}

}  // namespace
