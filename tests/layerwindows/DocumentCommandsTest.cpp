/*
 * Drives the document side of a graph window: the save-changes question on closing, save, save-as
 * with the overwrite question, open, new, opening a startup or last document, and the help topics.
 * The fixture's window keeps its document as one string read from and written to a file. Each test
 * queues dialog and message-box answers on a TestScript before the command runs. It then checks
 * the file on disk, the window's name, path and caption, and the messages the script recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "LayerWindowFixture.h"
#include "platform/TestScript.h"
#include "resources/Resources.h"

namespace {

using namespace zv;
using namespace zv::lwtest;
using platform::TestScript;

// Answer codes fed to the scripted message boxes for yes, no and cancel.
constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr int kCancel = 2;

class DocumentCommands : public LayerWindowTest {};

// ---- the save-changes question when the window closes ----

struct CloseCase {
    std::string name;
    int answer;
    bool closes;
    bool written;
};

class SaveChangesQuestion : public LayerWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SaveChangesQuestion, AnswerDecidesSavingAndClosing) {
    const CloseCase& c = GetParam();
    TestGraphWin* w = Make(Launch());
    // A changed document makes CloseWindow ask. The question names the launch title, so its text
    // is string 1 followed by "sinnombre1.zv2?".
    w->contents = "y=x^2";
    w->MarkChanged();
    const std::string target = Doc("curva.zv2");
    TestScript script;
    script.AnswerMessageBox(c.answer);
    // Only a yes leads to the save dialog, so a path is queued only then.
    if (c.answer == kYes) script.AnswerFileDialog(target);

    EXPECT_EQ(w->CloseWindow(), c.closes);

    ASSERT_FALSE(script.Messages().empty());
    EXPECT_EQ(script.Messages()[0].kind, "YNCMBOX");
    EXPECT_EQ(script.Messages()[0].caption, res::String(2));
    EXPECT_EQ(script.Messages()[0].text, res::String(1) + "sinnombre1.zv2?");
    // The file exists only after a yes, and it then holds the window's contents.
    EXPECT_EQ(std::filesystem::exists(target), c.written);
    if (c.written) {
        EXPECT_EQ(ReadFile(target), "y=x^2");
    }
    // A cancelled close leaves the window created and still changed. The flag is cleared before
    // Destroy, as in the other tests.
    if (!c.closes) {
        EXPECT_TRUE(w->IsChanged());
        EXPECT_TRUE(w->IsCreated());
        w->MarkChanged(false);
        w->Destroy();
    }
    EXPECT_TRUE(script.Unexpected().empty());
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveChangesQuestion,
                         ::testing::Values(CloseCase{"YesSavesThenCloses", kYes, true, true},
                                           CloseCase{"NoDiscardsAndCloses", kNo, true, false},
                                           CloseCase{"CancelKeepsTheWindow", kCancel, false, false}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST_F(DocumentCommands, UnchangedWindowClosesWithoutAsking) {
    TestGraphWin* w = Make(Launch());
    TestScript script;
    // With no change, CloseWindow closes without any message.
    EXPECT_TRUE(w->CloseWindow());
    EXPECT_TRUE(script.Messages().empty());
    Settle();
}

TEST_F(DocumentCommands, CancelledSaveDialogOnYesKeepsTheWindow) {
    TestGraphWin* w = Make(Launch());
    w->MarkChanged();
    TestScript script;
    // An empty path from the save dialog counts as cancelling, so the close is abandoned and the
    // window stays unnamed and changed.
    script.AnswerMessageBox(kYes).AnswerFileDialog("");
    EXPECT_FALSE(w->CloseWindow());
    EXPECT_TRUE(w->IsChanged());
    EXPECT_FALSE(w->IsNamed());
    w->MarkChanged(false);
    w->Destroy();
    Settle();
}

TEST_F(DocumentCommands, CloseAndKeepHidesOnlyWhenTheQuestionAllows) {
    TestGraphWin* w = Make(Launch());
    w->Show();
    w->MarkChanged();
    TestScript script;
    script.AnswerMessageBox(kCancel);
    // CloseAndKeep asks the same question, and on cancel it returns false and leaves the window
    // shown.
    EXPECT_FALSE(w->CloseAndKeep());
    EXPECT_TRUE(w->IsVisible());
    EXPECT_TRUE(w->IsChanged());

    script.AnswerMessageBox(kNo);
    // No discards the changes and hides the window instead of destroying it, so it stays created
    // and ShowWindow brings it back.
    EXPECT_TRUE(w->CloseAndKeep());
    EXPECT_FALSE(w->IsVisible());
    EXPECT_TRUE(w->IsHidden());
    EXPECT_FALSE(w->IsChanged());
    EXPECT_TRUE(w->IsCreated());
    w->ShowWindow();
    EXPECT_FALSE(w->IsHidden());
    w->Destroy();
    Settle();
}

// ---- saving ----

TEST_F(DocumentCommands, FirstSaveProposesTheTitleAndLaterSavesAreSilent) {
    TestGraphWin* w = Make(Launch());
    const std::string target = Doc("primero.zv2");
    TestScript script;
    script.AnswerFileDialog(target);
    // Saving an unnamed window opens a save dialog that proposes the launch title with the filter
    // the fixture registered. The chosen path then becomes the window's name, its caption's file
    // name and the last document.
    ASSERT_TRUE(w->Command(TFileMsgWin::kCmdSave));
    ASSERT_EQ(script.FileDialogs().size(), 1u);
    EXPECT_TRUE(script.FileDialogs()[0].save);
    EXPECT_EQ(script.FileDialogs()[0].fileName, "sinnombre1.zv2");
    EXPECT_EQ(script.FileDialogs()[0].filter, "Archivos Plot2D (*.ZV2)|*.zv2|");
    EXPECT_TRUE(w->IsNamed());
    EXPECT_FALSE(w->IsChanged());
    EXPECT_EQ(w->Caption(), "primero.zv2");
    EXPECT_EQ(w->LastDocument(), target);

    w->contents = "otra";
    // A named window saves straight to its path: no second dialog, the write counter reaches 2,
    // and the file holds the new contents.
    w->Command(TFileMsgWin::kCmdSave);
    EXPECT_EQ(script.FileDialogs().size(), 1u);
    EXPECT_EQ(w->writes, 2);
    EXPECT_EQ(ReadFile(target), "otra");
    EXPECT_TRUE(script.Unexpected().empty());
    w->Destroy();
    Settle();
}

struct OverwriteCase {
    std::string name;
    int answer;
    bool written;
};

class SaveAsOverwrite : public LayerWindowTest, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(SaveAsOverwrite, OnlyYesReplacesAnExistingFile) {
    const OverwriteCase& c = GetParam();
    TestGraphWin* w = Make(Launch());
    const std::string first = Doc("a.zv2");
    const std::string existing = Doc("b.zv2");
    WriteFile(existing, "antiguo");
    TestScript script;
    script.AnswerFileDialog(first);
    // The first save names the window a.zv2, giving the later save-as a path to fall back to.
    w->Command(TFileMsgWin::kCmdSave);
    w->contents = "nuevo";
    w->MarkChanged();

    script.AnswerFileDialog(existing).AnswerMessageBox(c.answer);
    // Picking an existing file raises the overwrite question, string 13. The command itself
    // returns true whatever the answer.
    ASSERT_TRUE(w->Command(TFileMsgWin::kCmdSaveAs));

    ASSERT_FALSE(script.Messages().empty());
    EXPECT_EQ(script.Messages().back().kind, "YNCMBOX");
    EXPECT_EQ(script.Messages().back().text, res::String(13));
    // Only yes writes "nuevo" over "antiguo", moves the path to b.zv2 and clears the changed flag.
    // No and cancel keep a.zv2 and the changes.
    EXPECT_EQ(ReadFile(existing), c.written ? "nuevo" : "antiguo");
    EXPECT_EQ(w->Path(), c.written ? existing : first);
    EXPECT_TRUE(w->IsNamed());
    EXPECT_EQ(w->IsChanged(), !c.written);
    EXPECT_TRUE(script.Unexpected().empty());
    w->MarkChanged(false);
    w->Destroy();
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveAsOverwrite,
                         ::testing::Values(OverwriteCase{"YesOverwrites", kYes, true},
                                           OverwriteCase{"NoKeepsTheOldFile", kNo, false},
                                           OverwriteCase{"CancelKeepsTheOldFile", kCancel, false}),
                         [](const ::testing::TestParamInfo<OverwriteCase>& info) { return info.param.name; });

TEST_F(DocumentCommands, FailedWriteShowsErrorTwelveAndKeepsTheChangedFlag) {
    TestGraphWin* w = Make(Launch());
    w->MarkChanged();
    TestScript script;
    // The directory does not exist, so the overridden WriteDocument's stream fails, it returns
    // false, and string 412 is shown. The window keeps its launch title and its changes.
    script.AnswerFileDialog((root_ / "no-such-dir" / "x.zv2").string()).AnswerMessageBox(1);
    w->Command(TFileMsgWin::kCmdSave);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, res::String(412));
    EXPECT_TRUE(w->IsChanged());
    EXPECT_FALSE(w->IsNamed());
    EXPECT_EQ(w->Caption(), "sinnombre1.zv2");
    w->MarkChanged(false);
    w->Destroy();
    Settle();
}

// ---- open and new ----

TEST_F(DocumentCommands, OpenReadsTheChosenFileAndNamesTheWindow) {
    TestGraphWin* w = Make(Launch());
    const std::string path = Doc("leer.zv2");
    WriteFile(path, "r=1");
    TestScript script;
    script.AnswerFileDialog(path);
    // Open replaces contents with the whole file. The caption shows only the file name, while
    // LastDocument keeps the full path.
    w->Command(TFileMsgWin::kCmdOpen);
    EXPECT_EQ(w->contents, "r=1");
    EXPECT_TRUE(w->IsNamed());
    EXPECT_EQ(w->Caption(), "leer.zv2");
    EXPECT_EQ(w->LastDocument(), path);
    w->Destroy();
    Settle();
}

TEST_F(DocumentCommands, OpenFailureShowsTheErrorAndKeepsThePath) {
    TestGraphWin* w = Make(Launch());
    TestScript script;
    // The file is never created, so ReadDocument returns kNoSePuedeAbrir, string 411 is shown, and
    // the path stays the launch title.
    script.AnswerFileDialog(Doc("falta.zv2")).AnswerMessageBox(1);
    w->Command(TFileMsgWin::kCmdOpen);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, res::String(411));
    EXPECT_EQ(w->Path(), "sinnombre1.zv2");
    EXPECT_FALSE(w->IsNamed());
    w->Destroy();
    Settle();
}

TEST_F(DocumentCommands, NewEmptiesTheWindowUnderItsLaunchTitle) {
    TestGraphWin* w = Make(Launch());
    TestScript script;
    script.AnswerFileDialog(Doc("n.zv2"));
    w->Command(TFileMsgWin::kCmdSave);
    // New calls ClearDocument once and returns the window to the unnamed launch title, even after
    // a save had named it.
    w->Command(TFileMsgWin::kCmdNew);
    EXPECT_EQ(w->clears, 1);
    EXPECT_FALSE(w->IsNamed());
    EXPECT_EQ(w->Path(), "sinnombre1.zv2");
    EXPECT_EQ(w->Caption(), "sinnombre1.zv2");
    // The next save asks for a name again.
    script.AnswerFileDialog("");
    w->Command(TFileMsgWin::kCmdSave);
    EXPECT_EQ(script.FileDialogs().size(), 2u);
    w->Destroy();
    Settle();
}

TEST_F(DocumentCommands, StartupDocumentOrLastDocumentIsOpened) {
    const std::string path = Doc("inicio.zv2");
    WriteFile(path, "inicio");
    LaunchValues launch = Launch();
    // A startupDocument in the launch values is opened directly.
    launch.startupDocument = path;
    TestGraphWin* w = Make(launch);
    EXPECT_EQ(w->OpenStartupDocument(), err::kOk);
    EXPECT_EQ(w->contents, "inicio");
    EXPECT_TRUE(w->IsNamed());
    w->Destroy();
    Settle();

    LaunchValues last = Launch();
    // With openLast set, the last document recorded on the window is opened instead.
    last.openLast = true;
    TestGraphWin* again = Make(last);
    again->SetLastDocument(path);
    EXPECT_EQ(again->OpenStartupDocument(), err::kOk);
    EXPECT_EQ(again->Path(), path);
    again->Destroy();
    Settle();

    TestGraphWin* plain = Make(Launch());
    plain->SetLastDocument(path);  // not asked to open it
    // With neither set, OpenStartupDocument returns kNoSePuedeAbrir and the window stays unnamed.
    EXPECT_EQ(plain->OpenStartupDocument(), err::kNoSePuedeAbrir);
    EXPECT_FALSE(plain->IsNamed());
    EXPECT_EQ(plain->Path(), "sinnombre1.zv2");
    plain->Destroy();
    Settle();
}

// ---- what is offered ----

TEST_F(DocumentCommands, WithoutDocumentHooksTheDocumentCommandsAreNotOffered) {
    // The third argument makes SupportsDocuments return false. Each document command, protection
    // included, is then refused without opening a file dialog.
    TestGraphWin* w = Make(Launch(), nullptr, false);
    TestScript script;
    for (int id : {TFileMsgWin::kCmdSave, TFileMsgWin::kCmdSaveAs, TFileMsgWin::kCmdOpen, TFileMsgWin::kCmdNew,
                   TFileMsgWin::kCmdProtection})
        EXPECT_FALSE(w->Command(id)) << id;
    EXPECT_TRUE(script.FileDialogs().empty());
    w->Destroy();
    Settle();
}

TEST_F(DocumentCommands, HelpTopicShowsItsTextWithoutTheEndMarker) {
    TestGraphWin* w = Make(Launch());
    EXPECT_FALSE(w->Command(TFileMsgWin::kCmdFirstHelp));  // no topic set yet
    // Help commands count up from kCmdFirstHelp in the order given here, so kCmdFirstHelp+2
    // selects "NOSUCHH", which brings up string 411 instead of a help window.
    w->SetHelpTopics({"ZV2FILEH", "ZV2EQUAH", "NOSUCHH"});
    ASSERT_TRUE(w->Command(TFileMsgWin::kCmdFirstHelp));
    ASSERT_NE(w->HelpWindow(), nullptr);
    const std::string text = w->HelpWindow()->ClientText();
    EXPECT_NE(text.find("Guardar como"), std::string::npos);
    EXPECT_EQ(text.find("???"), std::string::npos);

    // A topic without its text says so.
    TestScript script;
    script.AnswerMessageBox(1);
    w->Command(TFileMsgWin::kCmdFirstHelp + 2);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, res::String(411));
    w->Destroy();
    Settle();
}

TEST(HelpTexts, EveryMenuOfThe2DWindowHasOne) {
    // Each help resource for the 2D window's menus must exist and contain the marker that the help
    // window leaves out.
    for (const char* name : {"ZV2FILEH", "ZV2EQUAH", "ZV2VIEWH", "ZV2BTNSH", "ZV2ONEH", "ZV2TWOH", "ZV2ANIMH",
                             "ZV2MISCH"}) {
        const std::string* text = res::FindText(name);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_NE(text->find("???"), std::string::npos) << name;
    }
}

}  // namespace
