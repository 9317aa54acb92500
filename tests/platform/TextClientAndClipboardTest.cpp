/*
 * Exercises a window's text client, the clipboard and the scripted font dialog. The TextClient
 * fixture sets the accelerators before Create, switches the text client on after Create, and keeps
 * a TestScript alive for each test so that clipboard calls use the script's clipboard. The
 * Clipboard tests compare that scripted clipboard with the desktop one, which is used only when no
 * script is current. The font dialog test queues answers that the script consumes one per dialog
 * call, in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/DC.h"
#include "platform/Picture.h"
#include "platform/FontDialog.h"
#include "platform/TestScript.h"
#include "platform/CommandTable.h"
#include "platform/Window.h"
#include "resources/Resources.h"
#include "PlatformTestSupport.h"

namespace zv::platform {
namespace {

// A window that logs the ids of the two accelerator commands, so a test can tell a key that became
// a command from one that reached the text.
class TextWindow : public Window {
public:
    std::vector<int> commands;

    const CommandTable& Commands() const override {
        auto record = [](TextWindow& w, int id) { w.commands.push_back(id); };
        // The table is chained to Window::ClassCommands so that ids without a row here still
        // resolve in the base layer. Both rows share the same recording lambda.
        static const LayerCommands<TextWindow> table("TextWindow", &Window::ClassCommands(), {{95, record}, {353, record}});
        return table;
    }
};

class TextClient : public ::testing::Test {
protected:
    void SetUp() override {
        test::App();
        win = new TextWindow;
        res::AcceleratorTable keys;
        // Ctrl+C maps to 95 and F1 to 353. The first flag is the one SendKey('C', kCtrl) matches.
        keys.keys = {{'C', true, false, false, 95}, {res::key::kF1, false, false, false, 353}};
        win->SetAccelerators(keys);
        win->Create();
        win->UseTextClient();
        win->Show();
    }
    void TearDown() override {
        // The platform deletes the window, so the fixture only destroys it and then drains the
        // event queue before the next test.
        win->Destroy();
        test::App().ProcessEvents();
    }
    TextWindow* win = nullptr;
    TestScript script;  // its clipboard, not the desktop's
};

TEST_F(TextClient, TextKeepsCrLfAndCodePage) {
    ASSERT_TRUE(win->HasTextClient());
    // Holds a non-ASCII byte and a CRLF pair, both of which must come back unchanged. Setting text
    // this way does not mark it modified.
    win->SetClientText("l\xEDnea uno\r\nl\xEDnea dos");
    EXPECT_EQ(win->ClientText(), "l\xEDnea uno\r\nl\xEDnea dos");
    EXPECT_FALSE(win->ClientTextModified());
    win->SetClientTextModified(true);
    EXPECT_TRUE(win->ClientTextModified());
}

TEST_F(TextClient, TextIsCutToTheLimit) {
    // With a limit of 5, the 8-character text is cut to its first 5 characters.
    win->SetClientTextLimit(5);
    win->SetClientText("abcdefgh");
    EXPECT_EQ(win->ClientText(), "abcde");
}

TEST_F(TextClient, SelectionPositionsCountLineEndsAsTwo) {
    win->SetClientText("ab\r\ncd\r\nef");
    // In "ab\r\ncd\r\nef", positions 0–1 are "ab" and 2–3 are the line end, so "cd" spans 4 to 6.
    win->SetClientSelection(4, 6);  // "cd"
    EXPECT_EQ(win->ClientSelectionStart(), 4);
    EXPECT_EQ(win->ClientSelectionEnd(), 6);
    win->ClientCopy();
    EXPECT_EQ(ClipboardText(), "cd");
    // Positions 1 to 5 take 'b', both line-end characters and 'c', so the copy keeps the CRLF.
    win->SetClientSelection(1, 5);  // "b\r\nc"
    win->ClientCopy();
    EXPECT_EQ(ClipboardText(), "b\r\nc");
}

TEST_F(TextClient, CutAndPasteGoThroughTheClipboard) {
    win->SetClientText("uno dos");
    win->SetClientSelection(0, 4);
    // Cutting "uno " leaves "dos" and counts as a modification.
    win->ClientCut();
    EXPECT_EQ(win->ClientText(), "dos");
    EXPECT_TRUE(win->ClientTextModified());
    // The caret sits at the end of the three-character "dos", so the paste appends the cut text:
    // "dos" + "uno " gives "dosuno ".
    win->SetClientSelection(3, 3);
    win->ClientPaste();
    EXPECT_EQ(win->ClientText(), "dosuno ");
}

TEST_F(TextClient, AcceleratorsReachTheWindowOtherKeysTheText) {
    win->SetClientText("");
    // Ctrl+C is claimed by the accelerator table as command 95 instead of acting as a copy in the
    // text.
    win->SendKey('C', kCtrl);
    win->SendKey(res::key::kF1);
    EXPECT_EQ(win->commands, std::vector<int>({95, 353}));
    // A key with no accelerator goes to the text and is typed in lower case.
    win->SendKey('X');
    EXPECT_EQ(win->ClientText(), "x");
}

TEST_F(TextClient, ScrollToTopPutsTheCaretAtTheStart) {
    win->SetClientText("uno\r\ndos");
    // Position 7 is inside the second line of the 8-character text.
    win->SetClientSelection(7, 7);
    win->ScrollClientToTop();
    EXPECT_EQ(win->ClientSelectionStart(), 0);
    EXPECT_EQ(win->ClientSelectionEnd(), 0);
}

TEST(Clipboard, ScriptClipboardHoldsTextOrPicture) {
    test::App();
    TestScript script;
    EXPECT_FALSE(ClipboardHasText());
    EXPECT_FALSE(ClipboardHasImage());
    SetClipboardText("tabla");
    EXPECT_TRUE(ClipboardHasText());
    EXPECT_EQ(ClipboardText(), "tabla");
    // Storing an image drops the text, because the clipboard holds one content at a time.
    SetClipboardImage(Image(3, 2, Rgb(1, 2, 3)));
    EXPECT_FALSE(ClipboardHasText()) << "one content at a time";
    ASSERT_TRUE(ClipboardHasImage());
    // (2, 1) is the bottom-right pixel of the 3×2 image.
    EXPECT_EQ(ClipboardImage()->Pixel(2, 1), Rgb(1, 2, 3));
}

TEST(Clipboard, PictureGoesThroughTheScriptClipboard) {
    test::App();
    TestScript script;
    Picture picture(10, 10);
    {
        // The DC is scoped so that its drawing is recorded in the picture before the picture is
        // copied.
        DC dc(picture);
        dc.SetPixel(2, 3, Rgb(9, 8, 7));
    }
    EXPECT_FALSE(ClipboardHasPicture());
    SetClipboardPicture(picture, {0, 0, 265, 265}, "zentavo2");
    ASSERT_TRUE(ClipboardHasPicture());
    EXPECT_FALSE(ClipboardHasText());
    std::optional<Picture> back = ClipboardPicture();
    ASSERT_TRUE(back.has_value());
    // The one recorded operation is the SetPixel call.
    EXPECT_EQ(back->OperationCount(), 1);
}

TEST(Clipboard, DesktopClipboardCarriesTextAndMetafile) {
    test::App();
    // With no script current, these calls go to the desktop clipboard.
    ASSERT_EQ(TestScript::Current(), nullptr);
    SetClipboardText("uno\r\ndos");
    EXPECT_TRUE(ClipboardHasText());
    EXPECT_EQ(ClipboardText(), "uno\r\ndos");
    Picture picture(10, 10);
    {
        DC dc(picture);
        dc.SetPen(PenStyle::Solid, 1, Rgb(255, 0, 0));
        dc.MoveTo(0, 0);
        dc.LineTo(9, 9);
    }
    SetClipboardPicture(picture, {0, 0, 265, 265}, "zentavo2");
    ASSERT_TRUE(ClipboardHasPicture());
    // A picture on the desktop clipboard also makes ClipboardHasImage true.
    EXPECT_TRUE(ClipboardHasImage()) << "also offered as a picture";
    std::optional<Picture> back = ClipboardPicture();
    ASSERT_TRUE(back.has_value());
    // Three operations come back: SetPen, MoveTo and LineTo.
    EXPECT_EQ(back->OperationCount(), 3);
}

TEST(FontDialogScript, OkChangesTheChoiceCancelKeepsIt) {
    test::App();
    TestScript script;
    // The first answer accepts and changes face and size. The second edits the size but cancels.
    script.AnswerFontDialog([](FontChoice& c) {
        c.font.SetFaceName("Courier New");
        c.pointSizeTenths = 100;
        return true;
    });
    script.AnswerFontDialog([](FontChoice& c) {
        c.pointSizeTenths = 500;
        return false;
    });
    FontChoice choice;
    choice.font = MakeLogFont(16, "Times New Roman");
    choice.pointSizeTenths = 120;
    EXPECT_TRUE(ChooseFontDialog(nullptr, choice));
    EXPECT_EQ(choice.font.FaceName(), "Courier New");
    EXPECT_EQ(choice.pointSizeTenths, 100);
    EXPECT_FALSE(ChooseFontDialog(nullptr, choice));
    // The cancelled answer's change to 500 is not kept, so the size stays at 100.
    EXPECT_EQ(choice.pointSizeTenths, 100);
    // No answer is left in the queue, so the call returns false and the script records it as an
    // unexpected "FontDialog".
    EXPECT_FALSE(ChooseFontDialog(nullptr, choice));
    EXPECT_EQ(script.Unexpected(), std::vector<std::string>({"FontDialog"}));
    EXPECT_GT(ScreenDpi(), 0);
}

}  // namespace
}  // namespace zv::platform
