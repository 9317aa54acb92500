// A plain text window driven through its commands: search, hyphens, files,
// printing and closing.
#include <gtest/gtest.h>

#include "TextWindowFixture.h"

#include "dialogs/ErrorText.h"
#include "platform/Dialog.h"
#include "resources/Resources.h"
#include "text/TextFile.h"
#include "text/windows/TTextWin.h"

namespace zv {
namespace {

// Adds one stand-alone text window to the shared fixture and destroys it before the base TearDown
// runs.
class TextWindowCommands : public twtest::TextWindowTest {
protected:
    void TearDown() override {
        if (text_) text_->Destroy();
        TextWindowTest::TearDown();
    }
    TTextWin& MakeText(const std::string& text) {
        text_ = new TTextWin(nullptr, "ayuda", "ayuda.txt", text, 4);
        EXPECT_TRUE(text_->Create());
        text_->Show();
        return *text_;
    }
    void Answer(const char* templ, std::string typed) {
        // Queues a handler for the next dialog with this template: it types the text into control
        // 211 and confirms by returning 1.
        script_.OnDialog(templ, [typed](platform::Dialog& d) {
            d.SetText(211, typed);
            return 1;
        });
    }
    // Gives an empty string when no message box has been shown yet.
    std::string LastMessage() const { return script_.Messages().empty() ? "" : script_.Messages().back().text; }

    TTextWin* text_ = nullptr;
};

TEST_F(TextWindowCommands, SearchFindsMissesAndStartsOverFromTheCommands) {
    TTextWin& t = MakeText("xSeno y coseno");
    // The search ignores case: "SENO" finds "Seno" at characters 1..5.
    Answer("ONEINPUT", "SENO");
    t.Command(TTextWin::kCmdSearch);
    EXPECT_EQ(t.ClientSelectionStart(), 1);
    EXPECT_EQ(t.ClientSelectionEnd(), 5);
    EXPECT_TRUE(t.Command(TTextWin::kCmdSearchNext));
    // The second match is the "seno" inside "coseno", which starts at character 10.
    EXPECT_EQ(t.ClientSelectionStart(), 10);  // "seno" at the very end
    t.Command(TTextWin::kCmdSearchNext);       // nothing more: caret to the start
    EXPECT_EQ(t.ClientSelectionStart(), 0);
    EXPECT_EQ(t.ClientSelectionEnd(), 0);
    t.Command(TTextWin::kCmdSearchNext);
    // After a miss, the next search starts over from the beginning of the text.
    EXPECT_EQ(t.ClientSelectionStart(), 1);
}

TEST_F(TextWindowCommands, SearchComplainsAboutEmptyAndMissingTexts) {
    TTextWin& t = MakeText("uno dos");
    // Search next fails while no search text has been given.
    EXPECT_FALSE(t.Command(TTextWin::kCmdSearchNext));  // no search text yet
    Answer("ONEINPUT", "");
    script_.AnswerMessageBox(1);
    t.Command(TTextWin::kCmdSearch);
    EXPECT_EQ(LastMessage(), ErrorBoxContent(err::kNadaQueHacer).message);
    Answer("ONEINPUT", "tres");
    script_.AnswerMessageBox(1);
    t.Command(TTextWin::kCmdSearch);
    EXPECT_EQ(LastMessage(), ErrorBoxContent(err::kNoSeEncontro).message);
    // The missing text is still kept as the search text.
    EXPECT_EQ(t.SearchText(), "tres");
}

TEST_F(TextWindowCommands, HyphenCodeOutOfRangeChangesNothing) {
    TTextWin& t = MakeText("x-1");
    // Codes 1 and 256 are each refused with an error box, and the text stays as it was.
    for (const char* code : {"1", "256"}) {
        Answer("ONEINPUT", code);
        script_.AnswerMessageBox(1);
        t.Command(TTextWin::kCmdHyphens);
        EXPECT_EQ(LastMessage(), ErrorBoxContent(err::kNoEntiendo).message) << code;
        EXPECT_EQ(t.ClientText(), "x-1") << code;
    }
    Answer("ONEINPUT", "150");
    t.Command(TTextWin::kCmdHyphens);
    // Code 150 replaces each hyphen with byte 0x96.
    EXPECT_EQ(t.ClientText(), "x\x96" "1");
}

TEST_F(TextWindowCommands, LongFileOpensCutWithItsErrorAndSavesWithAZero) {
    const std::string path = (home_ / "largo.txt").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << std::string(70000, 'a');
    }
    TTextWin& t = MakeText("");
    script_.AnswerFileDialog(path).AnswerMessageBox(1);
    t.Command(TFileMsgWin::kCmdOpen);
    // The 70000-byte file is cut to kTextLimit characters and reported as too big, yet the window
    // still takes its path.
    EXPECT_EQ(t.ClientText().size(), kTextLimit);
    EXPECT_EQ(LastMessage(), ErrorBoxContent(err::kDemasiadoGrande).message);
    EXPECT_EQ(t.Path(), path);

    t.SetText("uno\r\ndos");
    const std::string saved = (home_ / "corto.txt").string();
    script_.AnswerFileDialog(saved);
    t.Command(TFileMsgWin::kCmdSaveAs);
    // Saving writes the 8 characters followed by a zero byte, 9 bytes in all.
    EXPECT_EQ(FileBytes(saved), std::string("uno\r\ndos\0", 9));
}

TEST_F(TextWindowCommands, PrintingPutsTheTextOnPages) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "linea " + std::to_string(i) + "\r\n";
    TTextWin& t = MakeText(text);
    ASSERT_TRUE(t.Command(TTextWin::kCmdPrint));
    // 200 lines run past one page.
    EXPECT_GE(script_.printedPages.size(), 2u);
    script_.printedPages.clear();
    // The form feed forces a page break, so two short lines still print on two pages.
    t.SetText("una\fdos");
    t.Command(TTextWin::kCmdPrint);
    EXPECT_EQ(script_.printedPages.size(), 2u);
}

TEST_F(TextWindowCommands, CloseHidesAfterTheSaveQuestion) {
    TTextWin& t = MakeText("nada");
    // Closing hides the window rather than destroying it.
    t.Command(TTextWin::kCmdClose);
    EXPECT_TRUE(t.IsHidden());
    EXPECT_TRUE(script_.Messages().empty());  // unmodified: no question
}

}  // namespace
}  // namespace zv
