/*
 * Drives the text-input dialogs through TestScript. The script intercepts a dialog by template
 * name, lets a callback read and set its controls, and ends it with the returned id: 1 for ok, 2
 * for cancel. TGenDlg binds string buffers to edit controls 211 onward. TGenBoolDlg adds check
 * boxes 271 and 272 bound to byte flags. TInpDlg sets the caption, prompt 231 and one field, and
 * TInp2Dlg fills prompts from 231 onward. The tests check that buffers are shown on open, are
 * copied back only on ok, and that a null slot is skipped.
 */
#include "dialogs/InputDialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "resources/Resources.h"

namespace {

using namespace zv;
using platform::Dialog;
using platform::TestScript;

// A template with three fields and two check boxes, as later dialogs have.
res::DialogTemplate ThreeFieldsTwoChecks() {
    // Rows sit 20 units apart from y = 8. Prompts and edits land at 8, 28 and 48, above the check
    // boxes at 70 and the buttons at 88.
    res::DialogTemplate t;
    t.name = "PRUEBA3";
    t.width = 220;
    t.height = 110;
    int y = 8;
    for (int i = 0; i < 3; ++i, y += 20) {
        res::ControlTemplate prompt;
        prompt.kind = res::ControlTemplate::Kind::Static;
        // Prompt ids 231 to 233 and edit ids 211 to 213 follow the numbering the dialogs use for
        // field i.
        prompt.id = 231 + i;
        prompt.x = 8, prompt.y = y, prompt.width = 80, prompt.height = 10;
        t.controls.push_back(prompt);
        res::ControlTemplate edit;
        edit.kind = res::ControlTemplate::Kind::Edit;
        edit.id = 211 + i;
        edit.x = 92, edit.y = y, edit.width = 120, edit.height = 14;
        t.controls.push_back(edit);
    }
    for (int i = 0; i < 2; ++i) {
        res::ControlTemplate check;
        check.kind = res::ControlTemplate::Kind::CheckBox;
        // The two check boxes sit side by side at x 8 and x 108.
        check.id = 271 + i;
        check.x = 8 + 100 * i, check.y = 70, check.width = 90, check.height = 10;
        t.controls.push_back(check);
    }
    for (int id : {1, 2}) {
        res::ControlTemplate button;
        // Id 1 is the default ok button and id 2 is cancel. These are the ids a script callback
        // returns to end the dialog.
        button.kind = id == 1 ? res::ControlTemplate::Kind::DefaultButton : res::ControlTemplate::Kind::Button;
        button.id = id;
        button.text = id == 1 ? "ok" : "cancelar";
        button.x = 40 + 70 * (id - 1), button.y = 88, button.width = 50, button.height = 14;
        t.controls.push_back(button);
    }
    return t;
}

class InputDialogs : public ::testing::Test {
protected:
    // An application object must exist before any dialog is built.
    void SetUp() override { platform::EnsureApplication(); }
};

TEST_F(InputDialogs, GenDlgShowsBuffersAndCopiesBackOnOk) {
    TestScript script;
    std::string a = "1", b = "x^2";
    std::string shownA, shownB;
    // The callback records what the dialog showed, types new values and presses ok.
    script.OnDialog("TWOINPUT", [&](Dialog& d) {
        shownA = d.Text(211);
        shownB = d.Text(212);
        d.SetText(211, "2pi");
        d.SetText(212, "sin(x)");
        return 1;
    });
    // 20 is the field length. The list binds buffer a to edit 211 and buffer b to edit 212.
    TGenDlg dialog(nullptr, "TWOINPUT", 20, {&a, &b});
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(shownA, "1");
    EXPECT_EQ(shownB, "x^2");
    EXPECT_EQ(a, "2pi");
    EXPECT_EQ(b, "sin(x)");
}

TEST_F(InputDialogs, GenDlgCancelKeepsBuffers) {
    TestScript script;
    std::string a = "1", b = "x^2";
    script.OnDialog("TWOINPUT", [](Dialog& d) {
        d.SetText(211, "99");
        d.SetText(212, "cos(x)");
        // Returning 2 cancels, so the typed text must not reach the buffers.
        return 2;
    });
    TGenDlg dialog(nullptr, "TWOINPUT", 20, {&a, &b});
    EXPECT_EQ(dialog.Execute(), 2);
    EXPECT_EQ(a, "1");
    EXPECT_EQ(b, "x^2");
}

TEST_F(InputDialogs, GenDlgAbsentBufferLeavesItsControlAlone) {
    TestScript script;
    std::string b = "b";
    script.OnDialog("TWOINPUT", [](Dialog& d) {
        d.SetText(211, "typed");
        return 1;
    });
    // The first slot is null, so only edit 212 is bound to a buffer. b comes back unchanged
    // because the script never edits 212.
    TGenDlg dialog(nullptr, "TWOINPUT", 20, {nullptr, &b});
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(b, "b");
}

TEST_F(InputDialogs, FieldKeepsAtMostLengthMinusOneCharacters) {
    TestScript script;
    std::string a;
    script.OnDialog("TWOINPUT", [](Dialog& d) {
        d.SetText(211, "0123456789");
        return 1;
    });
    // A field length of 6 leaves room for at most 5 characters. The ten typed digits must
    // therefore come back as a prefix no longer than that.
    TGenDlg dialog(nullptr, "TWOINPUT", 6, {&a});
    dialog.Execute();
    EXPECT_LE(a.size(), 5u);
    // Any prefix passes, including an empty one, so only the upper bound is pinned.
    EXPECT_EQ(a, std::string("0123456789").substr(0, a.size()));
}

TEST_F(InputDialogs, GenBoolDlgBindsTwoCheckBoxes) {
    const res::DialogTemplate t = ThreeFieldsTwoChecks();
    TestScript script;
    uint8_t f1 = 1, f2 = 0;
    std::string a = "a";
    bool shown1 = false, shown2 = true;
    script.OnDialog("PRUEBA3", [&](Dialog& d) {
        shown1 = d.Checked(271);
        shown2 = d.Checked(272);
        d.Check(271, false);
        d.Check(272, true);
        d.SetText(211, "b");
        return 1;
    });
    // f1 is bound to check box 271 and f2 to 272. The template is passed directly instead of by
    // resource name.
    TGenBoolDlg dialog(nullptr, t, &f1, &f2, 20, {&a});
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_TRUE(shown1);
    EXPECT_FALSE(shown2);
    EXPECT_EQ(f1, 0);
    EXPECT_EQ(f2, 1);
    EXPECT_EQ(a, "b");
}

TEST_F(InputDialogs, GenBoolDlgCancelKeepsFlags) {
    const res::DialogTemplate t = ThreeFieldsTwoChecks();
    TestScript script;
    uint8_t f1 = 1;
    script.OnDialog("PRUEBA3", [](Dialog& d) {
        d.Check(271, false);
        return 2;
    });
    // A null second flag and an empty buffer list are accepted. Cancel leaves f1 at 1 even though
    // the box was unchecked.
    TGenBoolDlg dialog(nullptr, t, &f1, nullptr, 20, {});
    EXPECT_EQ(dialog.Execute(), 2);
    EXPECT_EQ(f1, 1);
}

TEST_F(InputDialogs, InpDlgSetsCaptionPromptAndField) {
    TestScript script;
    std::string value = "12";
    std::string caption, prompt, field;
    script.OnDialog("ONEINPUT", [&](Dialog& d) {
        caption = d.Caption();
        prompt = d.Text(231);
        field = d.Text(211);
        d.SetText(211, "13");
        return 1;
    });
    // The trailing 50 is the field length. The caption goes to the dialog title and the prompt to
    // control 231.
    TInpDlg dialog(nullptr, "pasos", "número de pasos", &value, 50);
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(caption, "pasos");
    EXPECT_EQ(prompt, "número de pasos");
    EXPECT_EQ(field, "12");
    EXPECT_EQ(value, "13");
}

TEST_F(InputDialogs, InpDlgWithFontStillReadsItsField) {
    TestScript script;
    std::string value = "x";
    const platform::LogFont font = platform::MakeLogFont(16, "Symbol");
    script.OnDialog("ONEINPUT", [](Dialog& d) {
        d.SetText(211, "p");
        return 1;
    });
    // Passing a font pointer must not stop the field from being read back.
    TInpDlg dialog(nullptr, "letra", "símbolo", &value, 10, &font);
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(value, "p");
}

TEST_F(InputDialogs, Inp2DlgTwoFields) {
    TestScript script;
    std::string a = "0", b = "1";
    std::string p1, p2;
    script.OnDialog("TWOINPUT", [&](Dialog& d) {
        p1 = d.Text(231);
        p2 = d.Text(232);
        d.SetText(211, "-1");
        d.SetText(212, "2");
        return 1;
    });
    // Prompts go to 231 and 232 in order, and buffers to 211 and 212.
    TInp2Dlg dialog(nullptr, "intervalo", "TWOINPUT", {"desde", "hasta"}, {&a, &b}, 30);
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(p1, "desde");
    EXPECT_EQ(p2, "hasta");
    EXPECT_EQ(a, "-1");
    EXPECT_EQ(b, "2");
}

TEST_F(InputDialogs, Inp2DlgThirdFieldUses233And213) {
    const res::DialogTemplate t = ThreeFieldsTwoChecks();
    TestScript script;
    std::string a = "a", b = "b", c = "c";
    std::string p3, f3;
    script.OnDialog("PRUEBA3", [&](Dialog& d) {
        p3 = d.Text(233);
        f3 = d.Text(213);
        d.SetText(213, "z");
        return 1;
    });
    // With three prompts and buffers, the third pair uses 233 and 213. a stays "a" because only
    // 213 was edited.
    TInp2Dlg dialog(nullptr, "tres", t, {"uno", "dos", "tres"}, {&a, &b, &c}, 30);
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(p3, "tres");
    EXPECT_EQ(f3, "c");
    EXPECT_EQ(c, "z");
    EXPECT_EQ(a, "a");
}

}  // namespace
