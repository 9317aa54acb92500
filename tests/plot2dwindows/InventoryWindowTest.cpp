// The inventory dialog of a plot window and the window-wide item commands,
// driven headless through the window's commands and the dialog's buttons.
#include <gtest/gtest.h>

#include "Plot2WindowFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "formula/OpCodes.h"
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "plot/CompileItem.h"
#include "plot/DerivedItems.h"
#include "plot/Inventory.h"
#include "plot/ItemKind.h"
#include "plot/windows/TFnListDlg.h"
#include "plot/windows/TParamWin.h"
#include "plot/windows/TPlot111Win.h"
#include "plot2d/PlaneDrawers.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

// Id of the dialog's list control; Lines and SelectedIndices read the rows through it.
constexpr int kList = TFnListDlg::kList;

// The inventory layer with the equation layer's hooks answered by the test:
// `editAnswer` is what the item's equation dialog returns.
class InventoryTestWin final : public TPlot111Win {
public:
    // Builds the window as a plane window. The hooks below take the place of the equation layer's
    // dialogs, so no real equation dialog opens during these tests.
    explicit InventoryTestWin(const LaunchValues& v) : TPlot111Win(v, WindowKind::Plot2) {}

    // It shows its items as the plane does.
    const DrawerRegistry& Drawers() const override { return PlaneDrawers(); }

    // Logs every index it is asked to edit and answers editAnswer. That lets the duplication rows
    // count how often the copy's dialog opened, and decide whether it counts as confirmed or
    // cancelled.
    bool EditItem(int index) override {
        edited.push_back(index);
        return editAnswer;
    }
    // Both hooks only log the index, so a test can check which row a button acted on.
    void DefineFamily(int index) override { families.push_back(index); }
    void DefineWeb(int index) override { webs.push_back(index); }
    // While this is true, the inventory buttons show an error box and leave the items alone.
    bool Editing() const override { return editing; }

    // An item of the kind with its texts, compiled and labelled as a
    // confirmed equation dialog leaves it.
    int Add(int16_t kind, std::vector<std::string_view> texts) {
        // Runs the same steps a confirmed dialog would: add with the range -5 to 5, compile with
        // the window's translator, confirm, then label and draw. Failures use EXPECT because
        // ASSERT cannot be used in a function that returns a value, so the test goes on after a
        // failed step.
        int index = -1;
        EXPECT_EQ(Items().AddItem(kind, -5, 5, texts, index), err::kOk);
        EXPECT_EQ(CompileItem(Items().Item(index), Translator()), err::kOk);
        Items().ConfirmCreated();
        AppendItemLabel(index);
        DrawNewItem(index);
        return index;
    }

    // These fields are public so each test can set the answers and read the logs between button
    // presses.
    bool editAnswer = false;
    bool editing = false;
    std::vector<int> edited, families, webs;

protected:
    // Calls the base setup first, then loads the plane's menu, which
    // TheLabelOriginIsOfferedWhileLabelsExist reads through RefreshMenu.
    void SetupWindow() override {
        TPlot111Win::SetupWindow();
        SetMenu("PLOT2MENU");
    }
};

// Every test gets a fresh window titled "sinnombre1.zv2". That title reappears in the captions of
// the inventory dialog and of the listing window.
class Inventory : public p2test::WindowTest {
protected:
    Inventory() : WindowTest("zv-inventory-") {}

    // The window is created, placed and shown before the test body runs, so painting and pixel
    // lookups have a client area of fixed size.
    void SetUp() override {
        WindowTest::SetUp();
        LaunchValues v;
        v.title = "sinnombre1.zv2";
        win_ = new InventoryTestWin(v);
        EXPECT_TRUE(win_->Create());
        win_->MoveWindow(10, 10, 500, 460);
        win_->Show();
    }
    // Destroys the window before the base teardown, reversing the order of SetUp.
    void TearDown() override {
        win_->Destroy();
        WindowTest::TearDown();
    }

    // The inventory shown by Ctrl+I's command, with these items selected.
    TFnListDlg& Open(const std::vector<int>& selected = {}) {
        EXPECT_TRUE(win_->Command(TPlot11Win::kCmdInventory));
        TFnListDlg* d = win_->InventoryDialog();
        EXPECT_NE(d, nullptr);
        d->Select(selected);
        return *d;
    }

    // Reads every row in order, so a test can compare the whole list at once.
    std::vector<std::string> Lines(const TFnListDlg& d) const {
        std::vector<std::string> lines;
        for (int i = 0; i < d.Count(kList); ++i) lines.push_back(d.ItemText(kList, i));
        return lines;
    }

    // Presses a button and returns the text of the error box it showed ("" none).
    std::string Press(TFnListDlg& d, int id) {
        // If the press showed no box, the message count stays the same and "" comes back;
        // otherwise the text of the newest message is returned.
        const std::size_t shown = script_.Messages().size();
        d.PressButton(id);
        return script_.Messages().size() > shown ? script_.Messages().back().text : "";
    }

    // The first text stays empty and the formula goes second; "x^2" is listed as "y = x^2".
    int AddExplicit(std::string_view f) { return win_->Add(201, {"", f}); }

    InventoryTestWin* win_ = nullptr;
};

TEST_F(Inventory, ShowsOneLinePerItemUnderTheDocumentName) {
    AddExplicit("x^2");
    win_->Add(209, {"1", "2"});
    TFnListDlg& d = Open();
    EXPECT_TRUE(d.IsVisible());
    // The caption is "inventario de " followed by the title set in SetUp.
    EXPECT_EQ(d.Caption(), "inventario de sinnombre1.zv2");
    EXPECT_EQ(Lines(d), (std::vector<std::string>{"y = x^2", "(x,y) = (1,2)"}));
    // New items show up in the open list.
    AddExplicit("x+1");
    EXPECT_EQ(Lines(d).back(), "y = x+1");
    // One label per item, in item order, however often it was asked for.
    ASSERT_EQ(win_->Items().Labels().size(), 3u);
    // After three items, labels 0, 1 and 2 point at items 0, 1 and 2.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(win_->Items().Labels()[i].item, i);
    // A changed item shows its new description in the list and its label.
    win_->Items().Item(0).texts[1] = "x^3";
    // The text is changed by hand, so ItemChanged is what rebuilds both the list row and the
    // label.
    EXPECT_EQ(win_->ItemChanged(0), err::kOk);
    EXPECT_EQ(Lines(d)[0], "y = x^3");
    EXPECT_EQ(win_->Items().Labels()[0].text, "y = x^3");
    // "cerrar" hides the dialog; Ctrl+I brings the same one back.
    d.PressButton(inventory::kClose);
    EXPECT_FALSE(d.IsVisible());
    EXPECT_EQ(&Open(), &d);
    EXPECT_TRUE(d.IsVisible());
}

TEST_F(Inventory, TheButtonsFollowTheSelection) {
    AddExplicit("x^2");
    AddExplicit("sin(x)");
    TFnListDlg& d = Open();
    // oneOnly lists the buttons that this test finds disabled with no row and with two rows, and
    // enabled with exactly one.
    const int always[] = {inventory::kClose};
    const int oneOnly[] = {inventory::kEdit,  inventory::kDuplicate, inventory::kCopy,        inventory::kFamily,
                           inventory::kName,  inventory::kWebOrBox};
    for (int id : oneOnly) EXPECT_FALSE(d.IsControlEnabled(id)) << id;
    for (int id : always) EXPECT_TRUE(d.IsControlEnabled(id)) << id;

    d.Select({1});
    for (int id : oneOnly) EXPECT_TRUE(d.IsControlEnabled(id)) << id;
    // The shared button's text follows the selection: "derivar" for one row, "intercambio" for
    // two.
    EXPECT_EQ(d.Text(inventory::kDeriveOrSwap), "derivar");
    // An explicit item has a table.
    EXPECT_TRUE(d.IsControlEnabled(inventory::kTable));

    // Delete and derive/swap stay enabled with two rows selected, unlike the single-row buttons.
    d.Select({0, 1});
    for (int id : oneOnly) EXPECT_FALSE(d.IsControlEnabled(id)) << id;
    EXPECT_TRUE(d.IsControlEnabled(inventory::kDelete));
    EXPECT_TRUE(d.IsControlEnabled(inventory::kDeriveOrSwap));
    EXPECT_EQ(d.Text(inventory::kDeriveOrSwap), "intercambio");
}

TEST_F(Inventory, DeletingTakesTheDerivedItemsAlongAndRenumbersTheLabels) {
    AddExplicit("x");
    // The implicit equation sits in the fifth text; the four texts before it stay empty.
    const int implicit = win_->Add(204, {"", "", "", "", "xx+yy=4"});
    AddExplicit("x^3");
    TFnListDlg& d = Open({implicit});
    // Deriving the implicit item appends a fourth item, whose derivation code is checked just
    // below.
    ASSERT_EQ(Press(d, inventory::kDeriveOrSwap), "");  // the gradient field of the circle
    ASSERT_EQ(win_->Items().Count(), 4);
    EXPECT_EQ(win_->Items().Item(3).derivation, 71);
    // The changed flag is cleared here so that IsChanged afterwards can only come from the delete.
    win_->MarkChanged(false);

    d.Select({implicit});
    // Deleting the implicit item removes its derived item too, so four items become two. The
    // labels are renumbered 0 and 1, and the selection is emptied.
    EXPECT_EQ(Press(d, inventory::kDelete), "");
    EXPECT_TRUE(win_->IsChanged());
    EXPECT_EQ(Lines(d), (std::vector<std::string>{"y = x", "y = x^3"}));
    const auto& labels = win_->Items().Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].item, 0);
    EXPECT_EQ(labels[1].item, 1);
    EXPECT_EQ(labels[1].text, "y = x^3");
    EXPECT_TRUE(d.SelectedIndices(kList).empty());
}

TEST_F(Inventory, DuplicatingAsksAndOpensTheCopysDialog) {
    AddExplicit("x^2");
    AddExplicit("x+1");
    struct Row {
        const char* name;
        int answer;         // to "borrar original?"
        bool confirmed;     // the copy's equation dialog
        std::vector<std::string> lines;
    };
    // The rows run on one window, so each one starts from the list the previous row left. In the
    // last row the list is x^2, x+1, x^2; the copy of row 0 is appended and the original removed,
    // which leaves x+1, x^2, x^2.
    const Row rows[] = {
        {"cancel stops", 2, true, {"y = x^2", "y = x+1"}},
        {"a cancelled dialog discards the copy", 7, false, {"y = x^2", "y = x+1"}},
        {"no keeps the original", 7, true, {"y = x^2", "y = x+1", "y = x^2"}},
        {"yes removes the original", 6, true, {"y = x+1", "y = x^2", "y = x^2"}},
    };
    // Each row selects row 0 again and clears the edit log, but the items carry over between rows.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TFnListDlg& d = Open({0});
        win_->editAnswer = r.confirmed;
        win_->edited.clear();
        script_.AnswerMessageBox(r.answer);
        d.PressButton(inventory::kDuplicate);
        ASSERT_FALSE(script_.Messages().empty());
        EXPECT_EQ(script_.Messages().back().caption, "cuidado!");
        EXPECT_EQ(script_.Messages().back().text, "borrar original?");
        // Only the cancelling answer stops before the copy's equation dialog opens.
        EXPECT_EQ(win_->edited.size(), r.answer == 2 ? 0u : 1u);
        EXPECT_EQ(Lines(d), r.lines);
        EXPECT_EQ(win_->Items().Labels().size(), r.lines.size());
    }
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(Inventory, WithEvaluationOnACopyTakesTheParametersValueWithoutAsking) {
    const int item = AddExplicit("a*x");
    const int other = AddExplicit("x+1");
    // With evaluation on and the parameter window set to letter 1 at value 3, that letter becomes
    // the evaluation parameter that the copies take.
    win_->Parameters().evaluateParameters = true;
    TParamWin* all = win_->OpenParameterWindow(kParamWindowAll);
    ASSERT_NE(all, nullptr);
    all->ChooseLetter(1);  // A
    win_->SetParameter(1, Complex(3));
    ASSERT_EQ(win_->EvaluationParameter(), 1);

    // An item without A is duplicated the ordinary way.
    TFnListDlg& d = Open({other});
    script_.AnswerMessageBox(2);
    d.PressButton(inventory::kDuplicate);
    EXPECT_EQ(win_->Items().Count(), 2);

    // Duplicating an item that uses the letter shows no message. It appends an evaluated copy
    // whose source is the item and which holds the value 3.
    d.Select({item});
    const std::size_t messages = script_.Messages().size();
    d.PressButton(inventory::kDuplicate);
    EXPECT_EQ(script_.Messages().size(), messages);
    ASSERT_EQ(win_->Items().Count(), 3);
    const PlotItem& copy = win_->Items().Item(2);
    EXPECT_EQ(copy.derivation, kDerivedEvaluatedCopy);
    EXPECT_EQ(copy.source, item);
    EXPECT_EQ(copy.EvaluatedCopyValue(), 3);
    // The copy keeps A's value when A moves on.
    win_->SetParameter(1, Complex(5));
    FormulaTranslator& ft = win_->Translator();
    // With x = 2 the copy gives 3 * 2 = 6, even though the parameter has moved to 5, which would
    // give 10.
    ft.SetVariable(op::kLetterX - op::kAt, 2);
    ASSERT_TRUE(ft.EvaluateTree(copy.trees[kTreeY].get()));
    EXPECT_EQ(copy.trees[kTreeY]->value.re, 6);
    EXPECT_EQ(win_->Items().Labels().size(), 3u);
    // Deleting the source takes the copy along.
    d.Select({item});
    d.PressButton(inventory::kDelete);
    EXPECT_EQ(Lines(d), std::vector<std::string>{"y = x+1"});
}

TEST_F(Inventory, APolynomialOrAFullInventoryIsNotDuplicated) {
    const int p = AddExplicit("x");
    // With the polynomial flag set, duplication is refused with "no puedo copiar".
    win_->Items().Item(p).InterpolatingPolynomial() = 1;  // an interpolating polynomial
    TFnListDlg& d = Open({p});
    script_.AnswerMessageBox(1);
    EXPECT_EQ(Press(d, inventory::kDuplicate), "no puedo copiar");

    win_->Items().Item(p).InterpolatingPolynomial() = 0;
    // A capacity of 1 holding one item leaves no room, so the copy is refused and the count stays
    // at 1.
    ASSERT_EQ(win_->Items().ResizeInventory(1), err::kOk);
    script_.AnswerMessageBox(1);
    EXPECT_EQ(Press(d, inventory::kDuplicate), "no hay espacio");
    EXPECT_EQ(win_->Items().Count(), 1);
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(Inventory, EditCopyFamilyAndWebGoToTheirHooks) {
    AddExplicit("x^2");
    AddExplicit("cos(x)");
    TFnListDlg& d = Open({1});
    // Each button calls its hook once with the selected index 1.
    d.PressButton(inventory::kEdit);
    d.PressButton(inventory::kFamily);
    d.PressButton(inventory::kWebOrBox);
    EXPECT_EQ(win_->edited, std::vector<int>{1});
    EXPECT_EQ(win_->families, std::vector<int>{1});
    EXPECT_EQ(win_->webs, std::vector<int>{1});
    // Copy puts the row's text on the scripted clipboard.
    d.PressButton(inventory::kCopy);
    ASSERT_TRUE(script_.clipboardText.has_value());
    EXPECT_EQ(*script_.clipboardText, "y = cos(x)");
}

TEST_F(Inventory, NothingIsDoneWhileAnEditHoldsTheItems) {
    AddExplicit("x^2");
    TFnListDlg& d = Open({0});
    // All four buttons are refused with the same box while the flag is set; no item is removed and
    // no edit hook is called.
    win_->editing = true;
    for (int id : {inventory::kEdit, inventory::kDelete, inventory::kGraph, inventory::kName}) {
        script_.AnswerMessageBox(1);
        EXPECT_EQ(Press(d, id), "se est\xE1 editando") << id;
    }
    EXPECT_EQ(win_->Items().Count(), 1);
    EXPECT_TRUE(win_->edited.empty());
}

TEST_F(Inventory, NamesGraphAndEquationToggleWhatTheListShows) {
    AddExplicit("x^2");
    TFnListDlg& d = Open({0});
    // Twenty characters matches the maximum the prompt states; the name is kept whole and the row
    // becomes "name: y = x^2".
    const std::string twenty = "abcdefghijklmnopqrst";
    std::string caption, prompt;
    script_.OnDialog("ONEINPUT", [&](platform::Dialog& in) {
        caption = in.Caption();
        prompt = in.Text(231);
        in.SetText(211, twenty);
        return 1;
    });
    d.PressButton(inventory::kName);
    EXPECT_EQ(caption, "nombre del ejemplo");
    EXPECT_EQ(prompt, "longitud max: 20");
    EXPECT_EQ(win_->Items().Name(0), twenty);
    EXPECT_EQ(Lines(d)[0], twenty + ": y = x^2");

    win_->MarkChanged(false);
    // Graph hides the item, prefixes the row with "oculto: ", sets the changed flag and keeps the
    // row selected.
    d.PressButton(inventory::kGraph);
    EXPECT_FALSE(win_->Items().Item(0).visible);
    EXPECT_EQ(Lines(d)[0], "oculto: " + twenty + ": y = x^2");
    EXPECT_TRUE(win_->IsChanged());
    EXPECT_EQ(d.SelectedIndices(kList), std::vector<int>{0});

    // Equation switches the label of the selected item from 0 to 1.
    ASSERT_EQ(win_->Items().Labels()[0].shown, 0);
    d.PressButton(inventory::kEquation);
    EXPECT_EQ(win_->Items().Labels()[0].shown, 1);
}

TEST_F(Inventory, SwappingIsRefusedAgainstADependency) {
    AddExplicit("x");
    const int implicit = win_->Add(204, {"", "", "", "", "xx+yy=4"});
    TFnListDlg& d = Open({implicit});
    // Deriving the implicit item appends item 2, which depends on it.
    d.PressButton(inventory::kDeriveOrSwap);
    ASSERT_EQ(win_->Items().Count(), 3);

    // An item cannot be swapped with the item derived from it; the box is shown and the kinds stay
    // in place.
    d.Select({implicit, 2});
    script_.AnswerMessageBox(1);
    EXPECT_EQ(Press(d, inventory::kDeriveOrSwap), "cannot swap these");
    EXPECT_EQ(win_->Items().Item(implicit).kind, 204);

    // Swapping with an unrelated item is accepted. The implicit equation moves to row 0, and the
    // derived item's source follows it to index 0.
    d.Select({0, implicit});
    EXPECT_EQ(Press(d, inventory::kDeriveOrSwap), "");
    EXPECT_EQ(Lines(d)[0], "xx+yy=4");
    EXPECT_EQ(win_->Items().Item(2).source, 0);
}

TEST_F(Inventory, DerivingASineDrawsTheCosineCurve) {
    const int sine = AddExplicit("sin(x)");
    TFnListDlg& d = Open({sine});
    ASSERT_EQ(Press(d, inventory::kDeriveOrSwap), "");
    ASSERT_EQ(win_->Items().Count(), 2);
    const PlotItem& derived = win_->Items().Item(1);
    // The derivative keeps the explicit kind and stores "cos(x)" as its formula text.
    EXPECT_EQ(derived.kind, 201);
    EXPECT_EQ(derived.derivation, kDerivedDerivative);
    EXPECT_EQ(derived.source, sine);
    EXPECT_EQ(derived.texts[1], "cos(x)");
    EXPECT_EQ(Lines(d)[1], "y = cos(x)");
    const platform::Image& img = Painted(*win_);
    const platform::ColorRef colour = p2test::TableColour(derived.colour);
    // Where cos and sin part: cos(0) = 1, cos(pi) = -1, both away from sin's 0.
    EXPECT_TRUE(p2test::ColourNear(img, win_->Map(), 0, 1, colour));
    EXPECT_TRUE(p2test::ColourNear(img, win_->Map(), 3.14159L, -1, colour));
    EXPECT_FALSE(p2test::ColourNear(img, win_->Map(), 0, 0, colour, 1));
}

// The derived curve at t = 1, through its trees and through its texts read again.
TEST_F(Inventory, DerivingPolarAndParametricCurvesDifferentiatesTheirFormulas) {
    // At t = 1, the polar r = 3 sin t derives to r = 3 cos t, which gives the point (3c·c, 3c·s).
    // The parametric (3 sin t, t^2) derives to (3 cos t, 2t), which gives (3c, 2).
    const Real c = std::cos(1.0L), s = std::sin(1.0L);
    struct Row {
        const char* name;
        int16_t kind;
        std::vector<std::string_view> texts;
        Real x, y;  // of the derived curve at t = 1
    };
    const Row rows[] = {
        {"PolarRadius", 202, {"", "", "3sin(t)"}, 3 * c * c, 3 * c * s},          // r = 3 cos t
        {"ParametricVelocity", 203, {"3sin(t)", "t^2"}, 3 * c, 2},                // (3 cos t, 2t)
    };
    FormulaTranslator& ft = win_->Translator();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int curve = win_->Add(row.kind, row.texts);
        TFnListDlg& d = Open({curve});
        ASSERT_EQ(Press(d, inventory::kDeriveOrSwap), "");
        const PlotItem& derived = win_->Items().Item(win_->Items().Count() - 1);
        EXPECT_EQ(derived.kind, row.kind);
        EXPECT_EQ(derived.derivation, kDerivedDerivative);
        EXPECT_EQ(derived.source, curve);
        // Compiling the derived item's texts into a fresh item checks that the texts say the same
        // as the trees built by derivation.
        PlotItem reread = MakeDefaultItem(row.kind);
        reread.texts = derived.texts;
        ASSERT_EQ(CompileItem(reread, ft), err::kOk);
        ft.SetVariable(op::kLetterT - op::kAt, 1);
        // The cast gives both pointers the type const PlotItem*, so the initializer list can
        // deduce a single element type.
        for (const PlotItem* p : {&derived, static_cast<const PlotItem*>(&reread)}) {
            ASSERT_TRUE(ft.EvaluateTree(p->trees[kTreeX].get()));
            ASSERT_TRUE(ft.EvaluateTree(p->trees[kTreeY].get()));
            EXPECT_NEAR(static_cast<double>(p->trees[kTreeX]->value.re), static_cast<double>(row.x), 1e-12);
            EXPECT_NEAR(static_cast<double>(p->trees[kTreeY]->value.re), static_cast<double>(row.y), 1e-12);
        }
    }
}

// ---------------------------------------------------------------- commands

TEST_F(Inventory, TheSizeIsAskedAndCheckedAgainstTheItems) {
    AddExplicit("x");
    AddExplicit("x+1");
    struct Row {
        const char* typed;
        const char* message;  // "" accepted
        int capacity;         // after
    };
    // Rows share one window and start with two items. "1" is below the item count and "32002" is
    // too large, so both leave capacity 2. "2*5" is read as a formula and sets 10.
    const Row rows[] = {
        {"2", "", 2},
        {"1", "datos inconsistentes", 2},
        {"32002", "no hay espacio", 2},
        {"2*5", "", 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        std::string caption, prompt, shown;
        script_.OnDialog("ONEINPUT", [&](platform::Dialog& in) {
            caption = in.Caption();
            prompt = in.Text(231);
            shown = in.Text(211);
            in.SetText(211, r.typed);
            return 1;
        });
        // Only rows that expect an error queue an answer for its message box.
        if (*r.message) script_.AnswerMessageBox(1);
        const int before = win_->Items().Capacity();
        const std::size_t messages = script_.Messages().size();
        win_->Command(TPlot11Win::kCmdInventorySize);
        EXPECT_EQ(caption, "input");
        EXPECT_EQ(prompt, "tama\xF1o inventario");
        // The input dialog opens filled with the capacity in force before the command.
        EXPECT_EQ(shown, std::to_string(before));
        if (*r.message) {
            ASSERT_EQ(script_.Messages().size(), messages + 1);
            EXPECT_EQ(script_.Messages().back().text, r.message);
        } else {
            EXPECT_EQ(script_.Messages().size(), messages);
        }
        EXPECT_EQ(win_->Items().Capacity(), r.capacity);
    }
    EXPECT_TRUE(script_.Unexpected().empty());
}

TEST_F(Inventory, TheListingShowsEveryPlaneItemInItsOwnWindow) {
    AddExplicit("x^2");
    win_->Add(209, {"1", "2"});
    ASSERT_TRUE(win_->Command(TPlot11Win::kCmdInventoryListing));
    platform::Window* listing = win_->ListingWindow();
    ASSERT_NE(listing, nullptr);
    EXPECT_TRUE(listing->IsVisible());
    EXPECT_EQ(listing->Caption(), "inventario de sinnombre1.zv2");
    // Each item becomes one line ending in "\r\n".
    EXPECT_EQ(listing->ClientText(), "y = x^2\r\n(x,y) = (1,2)\r\n");
    // A second listing reuses the window.
    AddExplicit("x");
    // The second listing writes the whole list again, including the new item, into the same
    // window.
    win_->Command(TPlot11Win::kCmdInventoryListing);
    EXPECT_EQ(win_->ListingWindow(), listing);
    EXPECT_EQ(listing->ClientText(), "y = x^2\r\n(x,y) = (1,2)\r\ny = x\r\n");
}

TEST_F(Inventory, ShowAndHideAllPointsAndEquations) {
    AddExplicit("x");
    // Without a point nothing changes.
    win_->MarkChanged(false);
    // With no point item the command does nothing, so the changed flag stays clear.
    win_->Command(TPlot11Win::kCmdAllPoints);
    EXPECT_FALSE(win_->IsChanged());

    const int p = win_->Add(209, {"1", "2"});
    const int q = win_->Add(209, {"2", "3"});
    // With one point visible and one already hidden, the command hides both and leaves the
    // explicit item visible.
    win_->Items().Item(q).visible = 0;
    win_->Command(TPlot11Win::kCmdAllPoints);
    EXPECT_FALSE(win_->Items().Item(p).visible);
    EXPECT_FALSE(win_->Items().Item(q).visible);
    EXPECT_TRUE(win_->Items().Item(0).visible);
    EXPECT_TRUE(win_->IsChanged());

    // The command switches every label to 1, and a second run switches every label back to 0.
    win_->Command(TPlot11Win::kCmdAllEquations);
    for (const EquationLabel& l : win_->Items().Labels()) EXPECT_EQ(l.shown, 1);
    win_->Command(TPlot11Win::kCmdAllEquations);
    for (const EquationLabel& l : win_->Items().Labels()) EXPECT_EQ(l.shown, 0);
}

TEST_F(Inventory, TheLabelOriginIsOfferedWhileLabelsExist) {
    win_->RefreshMenu();
    EXPECT_FALSE(win_->IsMenuItemEnabled(TPlot11Win::kCmdLabelOrigin));
    AddExplicit("x");
    AddExplicit("x+1");
    win_->RefreshMenu();
    EXPECT_TRUE(win_->IsMenuItemEnabled(TPlot11Win::kCmdLabelOrigin));

    auto& labels = win_->Items().Labels();
    // Label 0 is moved and its anchor cleared, so the command has something to put back.
    labels[0].rect[0] = 2;
    labels[0].anchor = 0;
    win_->Command(TPlot11Win::kCmdLabelOrigin);
    const WorldMap& map = win_->Map();
    const ViewRect& v = map.View();
    const int line = win_->EquationLineHeight();
    // Every label ends with anchor -2 and its left edge at pixel 3. Each label's top is one line
    // height below the one before: 3, then 3 + line. rect[0] and rect[3] are offsets from the view
    // centre, which is why the centre is added.
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(labels[c].anchor, -2);
        EXPECT_EQ(map.PixelX(labels[c].rect[0] + v.centreX).pixel, 3) << c;
        EXPECT_NEAR(static_cast<double>(map.PixelYExact(labels[c].rect[3] + v.centreY)), 3.0 + c * line, 0.5) << c;
    }
}

// ---------------------------------------------------------------- labels on screen

TEST_F(Inventory, AShownLabelIsDrawnAtTheTopLeftAndStaysThereThroughAZoom) {
    AddExplicit("x^2");
    // Invalidating the base and updating makes each image reflect the state at the time it is
    // taken.
    auto redraw = [&]() -> platform::Image {
        win_->InvalidateBase();
        win_->UpdateWindow();
        return win_->ClientImage();
    };
    const platform::Image hidden = redraw();
    win_->Command(TPlot11Win::kCmdAllEquations);
    const platform::Image shown = redraw();
    // What changed lies in the label's box near the top-left corner.
    const EquationLabel& l = win_->Items().Labels()[0];
    const WorldMap& map = win_->Map();
    const int right = map.PixelX(l.rect[1]).pixel;
    const int bottom = map.PixelY(l.rect[2]).pixel;
    // The label box must reach past pixel 13 across and pixel 7 down, so it is large enough to
    // hold text.
    EXPECT_GT(right, 3 + 10);
    EXPECT_GT(bottom, 3 + 4);
    int changed = 0, outside = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            if (shown.Pixel(x, y) != hidden.Pixel(x, y)) {
                ++changed;
                // A changed pixel counts as outside when it falls more than one pixel beyond the
                // box or within two pixels of the window edge.
                outside += x < 2 || y < 2 || x > right + 1 || y > bottom + 1;
            }
    EXPECT_GT(changed, 10);
    EXPECT_EQ(outside, 0);

    // The label is anchored to the frame: a zoom keeps it at the same pixel.
    win_->Command(TVekWing::kCmdZoomIn);
    const ViewRect& v = win_->Map().View();
    EXPECT_EQ(win_->Map().PixelX(l.rect[0] + v.centreX).pixel, 3);
    EXPECT_EQ(win_->Map().PixelY(l.rect[3] + v.centreY).pixel, 3);
}

}  // namespace
