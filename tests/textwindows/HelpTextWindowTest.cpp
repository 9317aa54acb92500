// Help texts in text windows: the graph window's help command makes one,
// it searches like any text window, and a closed one is made again.
#include <gtest/gtest.h>

#include "TextWindowFixture.h"

#include "dialogs/HelpText.h"
#include "dialogs/HelpWindow.h"
#include "platform/Dialog.h"
#include "text/TextFile.h"
#include "text/windows/HelpTextWin.h"
#include "text/windows/TTextWin.h"

namespace zv {
namespace {

class HelpTextWindow : public twtest::TextWindowTest {
protected:
    void SetUp() override {
        TextWindowTest::SetUp();
        SetHelpWindowKind(TextWindowHelpKind());
    }
    void TearDown() override {
        TextWindowTest::TearDown();
        SetHelpWindowKind({});
    }
};

TEST_F(HelpTextWindow, HelpTopicOpensInASearchableTextWindow) {
    TPlot2Win& w = Make();
    ASSERT_TRUE(w.Command(TFileMsgWin::kCmdFirstHelp));
    auto* help = dynamic_cast<TTextWin*>(w.HelpWindow());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Caption(), "ayuda zentavo");
    EXPECT_EQ(help->FileName(), "ayuda.txt");
    std::string expected;
    ASSERT_EQ(LoadHelpText(w.HelpTopic(0), expected), err::kOk);
    EXPECT_EQ(help->ClientText(), expected.substr(0, kTextLimit));
    EXPECT_EQ(help->Text(), help->ClientText());

    // The first word of the text is found where it stands.
    const std::string word = expected.substr(0, expected.find_first_of(" \r\n"));
    ASSERT_FALSE(word.empty());
    script_.OnDialog("ONEINPUT", [word](platform::Dialog& d) {
        d.SetText(211, word);
        return 1;
    });
    help->Command(TTextWin::kCmdSearch);
    EXPECT_EQ(help->ClientSelectionStart(), 0);
    EXPECT_EQ(help->ClientSelectionEnd(), static_cast<int>(word.size()));

    // Asked again, the same window; gone, a new one.
    w.Command(TFileMsgWin::kCmdFirstHelp);
    EXPECT_EQ(w.HelpWindow(), help);
    help->Destroy();
    EXPECT_EQ(w.HelpWindow(), nullptr);
    w.Command(TFileMsgWin::kCmdFirstHelp);
    EXPECT_NE(dynamic_cast<TTextWin*>(w.HelpWindow()), nullptr);
}

}  // namespace
}  // namespace zv
