/*
 * Tests password protection of a layer window. The fixture opens a document on disk and installs a
 * WindowProtection holding a mask, a password and four author lines. Each test then sends commands
 * to the window while a TestScript answers password dialogs and message boxes in the order they
 * are scripted. Tests check the window's writes, caption, authorisation and protection afterwards.
 * Other tests check BuildProtection directly and check that every password control in the dialog
 * templates is masked.
 */
#include <gtest/gtest.h>

#include <string>

#include "LayerWindowFixture.h"
#include "layers/windows/ProtectionDialogs.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "resources/Resources.h"

namespace {

using namespace zv;
using namespace zv::lwtest;
using platform::Dialog;
using platform::TestScript;

class Protection : public LayerWindowTest {
protected:
    // A named document protected as a reader would bring it.
    TestGraphWin* ProtectedWindow(uint16_t mask, const std::string& password = "sésamo") {
        // The document is opened before protection is set, so the window has a path and the
        // caption becomes "prot.zv2+".
        TestGraphWin* w = Make(Launch());
        const std::string path = Doc("prot.zv2");
        WriteFile(path, "protegido");
        // A gtest ASSERT cannot be used in a function that returns a value, so a failed open is
        // only recorded and the window is still returned.
        EXPECT_EQ(w->OpenDocumentPath(path), err::kOk);
        WindowProtection p;
        p.mask = mask;
        // The default password "sésamo" is the text that Type enters in the tests that must pass
        // the prompt.
        p.password = password;
        p.authorLines = {"Ana", "2026", "ana@example.org", "example.org"};
        w->SetProtection(p);
        return w;
    }
    // Builds a scripted dialog step that writes text into control 211, the ASKPW password field,
    // and returns 1; tests return 2 where they mean Escape.
    static TestScript::DialogStep Type(const std::string& text) {
        return [text](Dialog& d) {
            d.SetText(211, text);
            return 1;
        };
    }
    // Clears the changed flag before Destroy so that the window closes with an unchanged document;
    // Settle runs once it is gone.
    static void Finish(TestGraphWin* w) {
        w->MarkChanged(false);
        w->Destroy();
        Settle();
    }
};

TEST_F(Protection, EveryPasswordFieldIsMasked) {
    // Dialog template names paired with control ids; SETPW is checked on both its password field
    // 211 and its confirmation field 212.
    const std::pair<const char*, int> fields[] = {{"ASKPW", 211}, {"SETPW", 211}, {"SETPW", 212}};
    for (const auto& [dialog, field] : fields) {
        const res::DialogTemplate* t = res::FindDialog(dialog);
        // The dialog name is streamed so that a failure shows which pair broke.
        ASSERT_NE(t, nullptr) << dialog;
        const res::ControlTemplate* c = t->Control(field);
        ASSERT_NE(c, nullptr) << dialog << " " << field;
        EXPECT_TRUE(c->password) << dialog << " " << field;
    }
}

TEST_F(Protection, TitleCarriesAPlusWhileProtected) {
    TestGraphWin* w = ProtectedWindow(perm::kSave);
    EXPECT_EQ(w->Caption(), "prot.zv2+");
    // An empty WindowProtection removes the protection, and with it the "+" mark.
    w->SetProtection({});
    EXPECT_EQ(w->Caption(), "prot.zv2");
    Finish(w);
}

// mask is what the window is protected with, asked is the bit passed to Permitted, and asks tells
// whether an ASKPW prompt is expected.
struct PermissionCase {
    std::string name;
    uint16_t mask;
    uint16_t asked;
    bool asks;
};

class PermissionBits : public Protection, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionBits, OnlyGuardedBitsAskForThePassword) {
    const PermissionCase& c = GetParam();
    TestGraphWin* w = ProtectedWindow(c.mask);
    TestScript script;
    // The answer is scripted only when a prompt is expected; an unscripted dialog would show up in
    // Unexpected.
    if (c.asks) script.OnDialog("ASKPW", Type("sésamo"));
    // Permitted is expected to be true in every case: either nothing prompts or the right password
    // is typed.
    EXPECT_TRUE(w->Permitted(c.asked));
    EXPECT_EQ(script.DialogsRun().size(), c.asks ? 1u : 0u);
    EXPECT_TRUE(script.Unexpected().empty());
    Finish(w);
}

// For example, a mask of kInventory alone does not prompt when kSave is asked, and kShowAuthor
// alone guards nothing even for kAnyProtection.
INSTANTIATE_TEST_SUITE_P(Bits, PermissionBits,
                         ::testing::Values(PermissionCase{"UnprotectedNeverAsks", 0, perm::kSave, false},
                                           PermissionCase{"UnguardedBitIsFree", perm::kInventory, perm::kSave, false},
                                           PermissionCase{"GuardedSaveAsks", perm::kSave, perm::kSave, true},
                                           PermissionCase{"GuardedNotebookAsks", perm::kSave | perm::kNotebook,
                                                          perm::kNotebook, true},
                                           PermissionCase{"AuthorBitAloneGuardsNothing", perm::kShowAuthor,
                                                          perm::kAnyProtection, false}),
                         [](const ::testing::TestParamInfo<PermissionCase>& info) { return info.param.name; });

TEST_F(Protection, WrongPasswordIsRefusedAndNothingIsSaved) {
    TestGraphWin* w = ProtectedWindow(perm::kSave);
    w->MarkChanged();
    TestScript script;
    // "Sésamo" differs from the stored password only in the case of its first letter, so the
    // comparison must be case sensitive; the message box that follows is answered with 1.
    script.OnDialog("ASKPW", Type("Sésamo")).AnswerMessageBox(1);
    w->Command(TFileMsgWin::kCmdSave);
    // A refused password must leave the file unwritten and the window unauthorised.
    EXPECT_EQ(w->writes, 0);
    EXPECT_FALSE(w->IsAuthorised());
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, res::String(427));
    // The password itself shows nowhere.
    EXPECT_EQ(script.Messages()[0].text.find("sésamo"), std::string::npos);
    EXPECT_TRUE(script.Unexpected().empty());
    Finish(w);
}

// After one correct entry the window stays authorised, so the second save writes without a second
// ASKPW: this gives two writes and one dialog.
TEST_F(Protection, RightPasswordIsAskedOnceInAWindow) {
    TestGraphWin* w = ProtectedWindow(perm::kSave);
    TestScript script;
    script.OnDialog("ASKPW", Type("sésamo"));
    w->Command(TFileMsgWin::kCmdSave);
    w->Command(TFileMsgWin::kCmdSave);
    EXPECT_EQ(w->writes, 2);
    EXPECT_TRUE(w->IsAuthorised());
    EXPECT_EQ(script.DialogsRun().size(), 1u);
    EXPECT_TRUE(script.Unexpected().empty());
    Finish(w);
}

TEST_F(Protection, SaveAsAsksForThePasswordBeforeTheDialog) {
    TestGraphWin* w = ProtectedWindow(perm::kSave);
    TestScript script;
    // Returning 2 cancels the prompt, so no file dialog may open and the path must stay the same.
    script.OnDialog("ASKPW", [](Dialog&) { return 2; });
    w->Command(TFileMsgWin::kCmdSaveAs);
    EXPECT_TRUE(script.FileDialogs().empty());
    EXPECT_EQ(w->Path(), Doc("prot.zv2"));
    EXPECT_TRUE(script.Unexpected().empty());
    Finish(w);
}

// ---- the protection dialog ----

struct SetPwCase {
    // Each case holds the two typed texts, the four checkbox states, the expected code, and the
    // mask expected on success.
    std::string name;
    std::string password;
    std::string confirmation;
    bool save, inventory, notebook, author;
    ErrorCode code;
    uint16_t mask;
};

class ProtectionRules : public ::testing::TestWithParam<SetPwCase> {};

TEST_P(ProtectionRules, AddChecksTheFieldsAndBuildsTheMask) {
    const SetPwCase& c = GetParam();
    WindowProtection p;
    // The author lines passed in are expected to reach the result unchanged; the test checks the
    // fourth one.
    const ErrorCode code = BuildProtection(c.password, c.confirmation, c.save, c.inventory, c.notebook, c.author,
                                           {"a", "b", "c", "d"}, p);
    EXPECT_EQ(code, c.code);
    if (code == err::kOk) {
        EXPECT_EQ(p.mask, c.mask);
        EXPECT_EQ(p.password, c.password);
        EXPECT_EQ(p.authorLines[3], "d");
    } else {
        // On any error the output must stay equal to a default WindowProtection.
        EXPECT_EQ(p, WindowProtection{});
    }
}

// Masks add save 1, inventory 2, notebook 4 and author 1024, so AllWithAuthor gives 1031. An empty
// password or confirmation gives kNadaQueHacer, as does author alone, because nothing is guarded.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProtectionRules,
    ::testing::Values(SetPwCase{"SaveOnly", "x", "x", true, false, false, false, err::kOk, 1},
                      SetPwCase{"AllWithAuthor", "x", "x", true, true, true, true, err::kOk, 1 + 2 + 4 + 1024},
                      SetPwCase{"EmptyPassword", "", "", true, false, false, false, err::kNadaQueHacer, 0},
                      SetPwCase{"EmptyConfirmation", "x", "", true, false, false, false, err::kNadaQueHacer, 0},
                      SetPwCase{"Mismatch", "x", "y", true, false, false, false, err::kNoConcuerda, 0},
                      SetPwCase{"AuthorAloneGuardsNothing", "x", "x", false, false, false, true,
                                err::kNadaQueHacer, 0}),
    [](const ::testing::TestParamInfo<SetPwCase>& info) { return info.param.name; });

TEST_F(Protection, SettingProtectionMarksTitleAndAuthorisesTheWindow) {
    TestGraphWin* w = Make(Launch());
    TestScript script;
    // The dialog opens with an empty password field and control 271 already checked; with 272 and
    // 274 added, the mask must come out as kSave, kInventory and kShowAuthor.
    script.OnDialog("SETPW",
                    [](Dialog& d) {
                        EXPECT_EQ(d.Text(211), "");
                        EXPECT_TRUE(d.Checked(271));
                        d.SetText(211, "clave1");
                        d.SetText(212, "clave1");
                        d.Check(272, true);
                        d.Check(274, true);
                        d.SetText(213, "Ana");
                        return 1;
                    })
        .AnswerMessageBox(1);
    w->Command(TFileMsgWin::kCmdProtection);
    EXPECT_EQ(w->Protection().mask, perm::kSave | perm::kInventory | perm::kShowAuthor);
    EXPECT_EQ(w->Protection().password, "clave1");
    EXPECT_EQ(w->Protection().authorLines[0], "Ana");
    // Whoever sets the password is authorised at once, and the unnamed document is marked changed
    // and gets the "+".
    EXPECT_TRUE(w->IsAuthorised());
    EXPECT_TRUE(w->IsChanged());
    EXPECT_EQ(w->Caption(), "sinnombre1.zv2+");
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, res::String(429));
    EXPECT_TRUE(script.Unexpected().empty());
    Finish(w);
}

TEST_F(Protection, MismatchClearsBothFieldsAndKeepsTheDialogOpen) {
    TestGraphWin* w = Make(Launch());
    TestScript script;
    // The first step enters mismatching texts and the following message is answered; the dialog
    // then runs again with both fields cleared and is escaped.
    script
        .OnDialog("SETPW",
                  [](Dialog& d) {
                      d.SetText(211, "uno");
                      d.SetText(212, "dos");
                      return 1;
                  })
        .AnswerMessageBox(1)
        .OnDialog("SETPW", [](Dialog& d) {
            EXPECT_EQ(d.Text(211), "");
            EXPECT_EQ(d.Text(212), "");
            return 2;  // Escape
        });
    w->Command(TFileMsgWin::kCmdProtection);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, res::String(430));
    EXPECT_EQ(w->Protection().mask, 0);
    EXPECT_FALSE(w->IsChanged());
    // Zero pending steps proves that the dialog really opened twice.
    EXPECT_EQ(script.PendingSteps(), 0);
    EXPECT_TRUE(script.Unexpected().empty());
    Finish(w);
}

TEST_F(Protection, EscapeKeepsAndEliminarRemovesTheProtection) {
    TestGraphWin* w = ProtectedWindow(perm::kSave | perm::kShowAuthor);
    TestScript script;
    // The window is protected and not yet authorised, so the command asks for the password first;
    // escaping SETPW then keeps the mask.
    script.OnDialog("ASKPW", Type("sésamo")).OnDialog("SETPW", [](Dialog&) { return 2; });
    w->Command(TFileMsgWin::kCmdProtection);
    EXPECT_EQ(w->Protection().mask, perm::kSave | perm::kShowAuthor);

    // No ASKPW is scripted here because the window is already authorised; the dialog shows the
    // stored first author line.
    script.OnDialog("SETPW", [](Dialog& d) {
        EXPECT_EQ(d.Text(213), "Ana");
        return TSetPwDlg::kRemove;
    });
    script.AnswerMessageBox(1);
    w->Command(TFileMsgWin::kCmdProtection);
    // Removing clears the mask, the author lines and the caption's "+", and reports resource
    // string 428.
    EXPECT_EQ(w->Protection().mask, 0);
    EXPECT_EQ(w->Protection().authorLines[0], "");
    EXPECT_EQ(w->Caption(), "prot.zv2");
    EXPECT_EQ(script.Messages().back().text, res::String(428));
    EXPECT_TRUE(script.Unexpected().empty());
    Finish(w);
}

TEST_F(Protection, AuthorIsOfferedOnlyWithItsBit) {
    TestGraphWin* hidden = ProtectedWindow(perm::kSave);
    hidden->RefreshMenu();
    TestScript script;
    // With only kSave set, the author command must show no message.
    hidden->Command(TFileMsgWin::kCmdAuthor);
    EXPECT_TRUE(script.Messages().empty());
    Finish(hidden);

    TestGraphWin* shown = ProtectedWindow(perm::kSave | perm::kShowAuthor);
    // The same script answers the message box for the second window.
    script.AnswerMessageBox(1);
    shown->Command(TFileMsgWin::kCmdAuthor);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].caption, res::String(95));
    // The four author lines are joined with "\r\n".
    EXPECT_EQ(script.Messages()[0].text, "Ana\r\n2026\r\nana@example.org\r\nexample.org");
    Finish(shown);
}

}  // namespace
