/*
 * Tests the platform Dialog built from res::DialogTemplate, whose controls are addressed by
 * number. Create builds the controls and calls SetupWindow. Execute runs the dialog modally and
 * destroys it at the end; OnButton returning false refuses to close it. Under a TestScript,
 * Execute is answered by steps queued per dialog name, and dialogs or message boxes without a step
 * are recorded as unexpected and cancelled with 2. Without a script the dialog runs its own event
 * loop, driven here by PostButton. The tests also cover modeless hiding, placement, owner
 * teardown, keyboard handling and which field's text is selected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "platform/Window.h"
#include "resources/Resources.h"
#include "PlatformTestSupport.h"

namespace zv::platform {
namespace {

using Kind = res::ControlTemplate::Kind;

// Fills only the fields every control needs; password and groupStart keep their defaults and are
// set afterwards where needed.
res::ControlTemplate Control(Kind kind, int id, const std::string& text, int x, int y, int w, int h) {
    res::ControlTemplate c;
    c.kind = kind;
    c.id = id;
    c.text = text;
    c.x = x;
    c.y = y;
    c.width = w;
    c.height = h;
    return c;
}

// A formula dialog written by hand: two edits, a check box, two radio
// groups, a list, a combo and the two usual buttons.
res::DialogTemplate FormulaTemplate() {
    // The name "TESTDLG" is what TestScript::OnDialog matches. The caption carries a non-ASCII
    // byte so code-page text is checked on the way through.
    res::DialogTemplate t;
    t.name = "TESTDLG";
    t.caption = "ecuaci\xF3n";
    t.width = 200;
    t.height = 150;
    // Radios 251 to 253 form one group. Ids 1 and 2 are the OK and cancel buttons, and their
    // numbers are what Execute returns.
    t.controls = {Control(Kind::Static, 231, "y =", 5, 5, 20, 10),
                  Control(Kind::Edit, 211, "", 30, 5, 100, 12),
                  Control(Kind::Edit, 212, "1", 30, 20, 100, 12),
                  Control(Kind::CheckBox, 271, "&visible", 5, 35, 60, 10),
                  Control(Kind::Radio, 251, "uno", 5, 50, 40, 10),
                  Control(Kind::Radio, 252, "dos", 50, 50, 40, 10),
                  Control(Kind::Radio, 253, "tres", 100, 50, 40, 10),
                  Control(Kind::ListBox, 299, "", 5, 65, 100, 40),
                  Control(Kind::ComboBox, 298, "", 110, 65, 60, 40),
                  Control(Kind::DefaultButton, 1, "ok", 40, 130, 50, 14),
                  Control(Kind::Button, 2, "cancelar", 100, 130, 50, 14)};
    res::ControlTemplate pass = Control(Kind::Edit, 213, "", 30, 110, 100, 12);
    pass.password = true;
    t.controls.push_back(pass);
    // groupStart puts 254 in a new group, so checking it leaves the radios of the first group
    // alone.
    res::ControlTemplate second = Control(Kind::Radio, 254, "otro", 150, 50, 40, 10);
    second.groupStart = true;
    t.controls.push_back(second);
    return t;
}

// OK accepts only a non-empty first field; the rest is the base behaviour.
class FormulaDialog : public Dialog {
public:
    // accepted receives field 211 when OK succeeds. The counters record how often setup, refusal
    // and list selection happened.
    explicit FormulaDialog(TopLevel* owner) : Dialog(owner, FormulaTemplate()) {}
    std::string accepted;
    int setups = 0;
    int refusals = 0;
    int listChanges = 0;

protected:
    // Only SelChange events from list 299 are counted; other controls and events are ignored.
    void OnControl(int id, ControlEvent event) override {
        if (id == 299 && event == ControlEvent::SelChange) ++listChanges;
    }
    // Runs once per Create, so field 211 shows "x" instead of the template's empty text.
    void SetupWindow() override {
        ++setups;
        SetText(211, "x");
    }
    // Buttons other than OK may always close. OK on an empty field 211 is refused: the refusal is
    // counted, the focus moves to the field and false keeps the dialog open.
    bool OnButton(int id) override {
        if (id != 1) return true;
        if (Text(211).empty()) {
            ++refusals;
            SetFocus(211);
            return false;
        }
        accepted = Text(211);
        return true;
    }
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { test::App(); }
};

TEST_F(DialogTest, ControlsAreAddressedByNumber) {
    FormulaDialog d(nullptr);
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.setups, 1);
    EXPECT_EQ(d.Caption(), "ecuaci\xF3n");
    EXPECT_EQ(d.Text(211), "x") << "set up by the derived class";
    EXPECT_EQ(d.Text(212), "1") << "from the template";
    EXPECT_EQ(d.Text(231), "y =");
    d.SetText(212, "2pi \xB7 A");
    EXPECT_EQ(d.Text(212), "2pi \xB7 A") << "code-page text survives";
    EXPECT_FALSE(d.HasControl(555));
    // A number with no control reads as an empty string instead of failing.
    EXPECT_EQ(d.Text(555), "");

    EXPECT_FALSE(d.Checked(271));
    d.Check(271, true);
    EXPECT_TRUE(d.Checked(271));

    // Checking 252 clears 251 in the same group, while 254's group leaves 252 checked. Check with
    // false clears a radio directly.
    d.Check(251, true);
    d.Check(252, true);
    EXPECT_FALSE(d.Checked(251)) << "radios of one group exclude each other";
    d.Check(254, true);
    EXPECT_TRUE(d.Checked(252)) << "another group is independent";
    d.Check(252, false);
    EXPECT_FALSE(d.Checked(252));

    d.EnableControl(212, false);
    EXPECT_FALSE(d.IsControlEnabled(212));
    d.ShowControl(212, false);
    EXPECT_FALSE(d.IsControlShown(212));

    d.SetFocus(212);
    EXPECT_EQ(d.FocusedControl(), 212);
}

TEST_F(DialogTest, EveryChangeOfAListSelectionIsReported) {
    FormulaDialog d(nullptr);
    ASSERT_TRUE(d.Create());
    d.SetMultiSelect(299, true);
    d.AddString(299, "uno");
    d.AddString(299, "dos");
    d.SetSelectedIndex(299, 0);
    const int afterFirst = d.listChanges;
    EXPECT_GT(afterFirst, 0);
    // Deselecting the current row leaves the row where it is: the owner must
    // still hear of it, or its buttons keep following the old selection.
    d.SetItemSelected(299, 0, false);
    EXPECT_GT(d.listChanges, afterFirst);
    EXPECT_TRUE(d.SelectedIndices(299).empty());
    const int afterDeselect = d.listChanges;
    d.SetItemSelected(299, 1, true);
    EXPECT_GT(d.listChanges, afterDeselect);
}

// List 299 and combo 298 share these calls. AddString returns the new row's index, Text gives the
// selected row's text, an out-of-range ItemText is empty, and ClearList also drops the selection
// to -1.
TEST_F(DialogTest, ListAndComboOperations) {
    FormulaDialog d(nullptr);
    d.Create();
    for (int id : {299, 298}) {
        EXPECT_EQ(d.AddString(id, "uno"), 0);
        EXPECT_EQ(d.AddString(id, "dos"), 1);
        EXPECT_EQ(d.AddString(id, "tr\xE9s"), 2);
        EXPECT_EQ(d.Count(id), 3);
        d.SetSelectedIndex(id, 2);
        EXPECT_EQ(d.SelectedIndex(id), 2);
        EXPECT_EQ(d.Text(id), "tr\xE9s");
        EXPECT_EQ(d.ItemText(id, 1), "dos");
        EXPECT_EQ(d.ItemText(id, 7), "");
        d.ClearList(id);
        EXPECT_EQ(d.Count(id), 0);
        EXPECT_EQ(d.SelectedIndex(id), -1);
    }
}

TEST_F(DialogTest, ListWithMultipleSelection) {
    FormulaDialog d(nullptr);
    d.Create();
    d.SetMultiSelect(299, true);
    for (const char* s : {"a", "b", "c", "d"}) d.AddString(299, s);
    d.SetItemSelected(299, 3, true);
    d.SetItemSelected(299, 1, true);
    // Rows come back in ascending order, whatever order they were selected in.
    EXPECT_EQ(d.SelectedIndices(299), std::vector<int>({1, 3}));
    d.SetItemSelected(299, 3, false);
    EXPECT_EQ(d.SelectedIndices(299), std::vector<int>({1}));
}

TEST_F(DialogTest, PasswordEditIsMaskedButReadsPlain) {
    FormulaDialog d(nullptr);
    d.Create();
    d.SetText(213, "secreto");
    // The edit is masked on screen, but Text still returns the plain string.
    EXPECT_EQ(d.Text(213), "secreto");
}

TEST_F(DialogTest, ScriptFillsFieldsAndPressesOk) {
    TestScript script;
    // The step sets the field and returns 1, which presses OK on the dialog named TESTDLG.
    script.OnDialog("TESTDLG", [](Dialog& d) {
        d.SetText(211, "x^2");
        return 1;
    });
    FormulaDialog d(nullptr);
    EXPECT_EQ(d.Execute(), 1);
    EXPECT_EQ(d.accepted, "x^2");
    // The step is used up, the dialog appears once in DialogsRun and nothing is unexpected.
    EXPECT_EQ(script.PendingSteps(), 0);
    EXPECT_TRUE(script.Unexpected().empty());
    EXPECT_EQ(script.DialogsRun(), std::vector<std::string>({"TESTDLG"}));
    EXPECT_FALSE(d.IsCreated()) << "a modal dialog is gone after Execute";
}

TEST_F(DialogTest, RefusedOkKeepsTheDialogOpenForTheNextStep) {
    TestScript script;
    // The first step's OK is refused because the field is empty. The dialog stays open and the
    // second step queued for the same name runs next.
    script.OnDialog("TESTDLG", [](Dialog& d) {
        d.SetText(211, "");
        return 1;
    });
    script.OnDialog("TESTDLG", [](Dialog& d) {
        EXPECT_EQ(d.FocusedControl(), 211) << "the refusal put the focus on the field";
        d.SetText(211, "sin(x)");
        return 1;
    });
    FormulaDialog d(nullptr);
    EXPECT_EQ(d.Execute(), 1);
    EXPECT_EQ(d.refusals, 1);
    EXPECT_EQ(d.accepted, "sin(x)");
    EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(DialogTest, RefusedOkWithoutAFurtherStepEndsWithCancel) {
    TestScript script;
    script.OnDialog("TESTDLG", [](Dialog& d) {
        d.SetText(211, "");
        return 1;
    });
    FormulaDialog d(nullptr);
    // With the only step used up by the refusal, the still-open dialog is cancelled with 2 and
    // counted as unexpected.
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_EQ(script.Unexpected(), std::vector<std::string>({"TESTDLG"}));
}

TEST_F(DialogTest, UnexpectedDialogEndsWithCancelAndIsRecorded) {
    TestScript script;
    // Steps are matched by name, so a step for OTHER cannot answer TESTDLG.
    script.OnDialog("OTHER", [](Dialog&) { return 1; });
    FormulaDialog d(nullptr);
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_EQ(script.Unexpected(), std::vector<std::string>({"TESTDLG"}));
    EXPECT_EQ(script.PendingSteps(), 1) << "a step for another dialog stays queued";
}

TEST_F(DialogTest, OtherButtonsEndWithTheirNumberAndEndDialogOverrides) {
    class Mapping : public Dialog {
    public:
        Mapping() : Dialog(nullptr, "YNMBOX") {}

    protected:
        // Buttons 88 and 89 end the dialog with 6 and 7 through EndDialog; other buttons fall back
        // to the default ending.
        bool OnButton(int id) override {
            if (id == 88) EndDialog(6);
            if (id == 89) EndDialog(7);
            return true;
        }
    };
    struct Row {
        const char* name;
        int answer;
        int expected;
    };
    const Row rows[] = {{"yes", 6, 6}, {"no", 7, 7}, {"escape", 2, 2}};
    for (const Row& r : rows) {
        // A fresh script per row makes Messages start empty. AnswerMessageBox sets the answer that
        // Execute must return, and the kind and caption are recorded.
        TestScript script;
        script.AnswerMessageBox(r.answer);
        Mapping box;
        box.SetCaption("hmm ...");
        EXPECT_EQ(box.Execute(), r.expected) << r.name;
        ASSERT_EQ(script.Messages().size(), 1u) << r.name;
        EXPECT_EQ(script.Messages()[0].kind, "YNMBOX");
        EXPECT_EQ(script.Messages()[0].caption, "hmm ...");
    }
}

TEST_F(DialogTest, MessageDialogTextIsCapturedForAssertions) {
    class Question : public Dialog {
    public:
        Question() : Dialog(nullptr, "OKMBOX") {}

    protected:
        // The caption and the text of control 231 set here are what the script records for the
        // message.
        void SetupWindow() override {
            SetCaption("hmm ...");
            SetText(231, "fuera de l\xEDmites");
        }
    };
    TestScript script;
    script.AnswerMessageBox(1);
    Question q;
    EXPECT_EQ(q.Execute(), 1);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, "fuera de l\xEDmites");
}

TEST_F(DialogTest, PlatformMessageBoxIsAnsweredByTheScript) {
    TestScript script;
    script.AnswerMessageBox(1);
    // The free MessageBox function is answered by the script as well. Two calls give two Messages
    // entries, but only one "MessageBox" entry in Unexpected.
    EXPECT_EQ(MessageBox(nullptr, "acerca de Zentavo", "texto"), 1);
    EXPECT_EQ(MessageBox(nullptr, "hmm ...", "otra"), 1);
    ASSERT_EQ(script.Messages().size(), 2u);
    EXPECT_EQ(script.Messages()[0].caption, "acerca de Zentavo");
    EXPECT_EQ(script.Messages()[1].text, "otra");
    EXPECT_EQ(script.Unexpected(), std::vector<std::string>({"MessageBox"}));
}

TEST_F(DialogTest, ModelessDialogHidesWhenItEnds) {
    FormulaDialog d(nullptr);
    ASSERT_TRUE(d.Create());
    d.Show();
    EXPECT_TRUE(d.IsVisible());
    // On a modeless dialog the cancel button only hides it, so Show can bring it back.
    d.PressButton(2);
    EXPECT_TRUE(d.IsCreated()) << "hidden, not destroyed";
    EXPECT_FALSE(d.IsVisible());
    EXPECT_FALSE(d.IsModal());
    d.Show();
    EXPECT_TRUE(d.IsVisible()) << "shown again";
}

TEST_F(DialogTest, PlacementQueries) {
    auto* owner = new Window(nullptr, "due\xF1o");
    owner->Create();
    owner->MoveWindow(10, 20, 300, 200);
    FormulaDialog d(owner);
    d.Create();
    // MoveWindow takes a width and height, and OwnerRect reports right and bottom edges: 10+300
    // and 20+200.
    EXPECT_EQ(d.OwnerRect(), (Rect{10, 20, 310, 220}));
    Size s = d.GetSize();
    EXPECT_GT(s.width, 100) << "dialog units grow with the font";
    EXPECT_GT(s.height, 100);
    d.MoveTo(400, 50);
    EXPECT_EQ(d.WindowRect().left, 400);
    EXPECT_EQ(d.WindowRect().top, 50);
    d.Destroy();
    owner->Destroy();
    test::App().ProcessEvents();
}

TEST_F(DialogTest, ModelessDialogLosesItsControlsWithItsOwner) {
    auto* owner = new Window(nullptr, "due\xF1o");
    owner->Create();
    FormulaDialog d(owner);
    d.Create();
    d.Show();
    // Once the owner is destroyed and events are processed, the dialog's controls are gone.
    // Reading then gives "" and writing does nothing.
    owner->Destroy();
    test::App().ProcessEvents();
    EXPECT_FALSE(d.IsCreated()) << "the controls went with the owner";
    EXPECT_EQ(d.Text(211), "");
    d.SetText(211, "x");  // harmless
}

TEST_F(DialogTest, TemplatesFromTheResourcesBuild) {
    TestScript script;
    // Every named resource template must build and expose each control that has a number; controls
    // with a negative id have no address and are skipped.
    for (const std::string& name : res::DialogNames()) {
        Dialog d(nullptr, name);
        ASSERT_TRUE(d.Create()) << name;
        const res::DialogTemplate* t = res::FindDialog(name);
        for (const res::ControlTemplate& c : t->controls) {
            if (c.id >= 0) {
                EXPECT_TRUE(d.HasControl(c.id)) << name << " " << c.id;
            }
        }
        d.Destroy();
    }
}

}  // namespace
}  // namespace zv::platform

namespace zv::platform {
namespace {

// Runs for real (no script): the presses are queued into the dialog's own loop.
class SelfDrivenDialog : public Dialog {
public:
    // SetupWindow empties field 211 and posts OK. The first press finds the field empty, fills it,
    // posts OK again and refuses; the second press is accepted, so presses is {1, 1}.
    SelfDrivenDialog() : Dialog(nullptr, FormulaTemplate()) {}
    std::vector<int> presses;

protected:
    void SetupWindow() override {
        SetText(211, "");
        PostButton(1);
    }
    bool OnButton(int id) override {
        presses.push_back(id);
        if (id == 1 && Text(211).empty()) {
            SetText(211, "x+1");
            PostButton(1);
            return false;
        }
        return true;
    }
};

TEST_F(DialogTest, RealModalLoopEndsWithTheAcceptedButton) {
    // With no script active, Execute runs the real modal loop instead of a scripted answer.
    ASSERT_EQ(TestScript::Current(), nullptr);
    SelfDrivenDialog d;
    EXPECT_EQ(d.Execute(), 1);
    EXPECT_EQ(d.presses, std::vector<int>({1, 1}));
}

struct KeyRow {
    const char* name;
    int key;
    int button;
};

TEST_F(DialogTest, EscapeCancelsAndEnterPressesTheDefaultButton) {
    class Recorder : public Dialog {
    public:
        Recorder() : Dialog(nullptr, FormulaTemplate()) {}
        std::vector<int> presses;

    protected:
        // Returning false keeps the dialog open, so each key leaves exactly one recorded press.
        bool OnButton(int id) override {
            presses.push_back(id);
            return false;
        }
    };
    const KeyRow rows[] = {{"Escape", res::key::kEscape, 2}, {"Enter", res::key::kReturn, 1}};
    for (const KeyRow& r : rows) {
        Recorder d;
        d.Create();
        d.Show();
        // Enter must reach the default button 1 even while an edit has the focus; Escape maps to
        // button 2.
        d.SetFocus(211);
        d.SendKey(r.key);
        EXPECT_EQ(d.presses, std::vector<int>({r.button})) << r.name;
        d.Destroy();
    }
}

TEST_F(DialogTest, TheFieldADialogOpensOnHasItsTextSelected) {
    // Typing then replaces the example instead of adding to it.
    FormulaDialog d(nullptr);
    d.Create();
    d.Show();
    // After Show the first field has the focus, and all of the "x" set in SetupWindow is selected.
    EXPECT_EQ(d.FocusedControl(), 211);
    EXPECT_EQ(d.SelectedText(211), "x");
    d.Destroy();
}

TEST_F(DialogTest, TheFieldSetupWindowFocusesIsTheOneSelected) {
    class SecondField : public FormulaDialog {
    public:
        SecondField() : FormulaDialog(nullptr) {}

    protected:
        // Focusing 212 during setup moves the selection there, so 211 is left with no selected
        // text.
        void SetupWindow() override {
            FormulaDialog::SetupWindow();
            SetFocus(212);
        }
    };
    SecondField d;
    d.Create();
    d.Show();
    EXPECT_EQ(d.SelectedText(212), "1");
    EXPECT_EQ(d.SelectedText(211), "");
    d.Destroy();
}

TEST_F(DialogTest, TabbingIntoAFieldSelectsItsText) {
    FormulaDialog d(nullptr);
    d.Create();
    d.Show();
    test::App().ProcessEvents();  // the shown dialog becomes the active window
    // Tab moves the focus from 211 to 212 and selects 212's text "1".
    d.SendKey(res::key::kTab);
    EXPECT_EQ(d.FocusedControl(), 212);
    EXPECT_EQ(d.SelectedText(212), "1");
    d.Destroy();
}

}  // namespace
}  // namespace zv::platform
