// The help of the 3D window: every menu's "Ayuda ..." shows its text, and
// the equation dialogs' "ayuda" shows the equation help at the kind's word.
#include <gtest/gtest.h>

#include <string>

#include "layers/windows/TFileMsgWin.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "Plot3WindowFixture.h"

namespace zv {
namespace {

class SpaceHelp : public testsupport::Plot3WindowFixture {
protected:
    SpaceHelp() : Plot3WindowFixture("zv-spacehelp-") {}

    // The word selected in the help window, empty when none is.
    static std::string Selected(TPlot3Win& w) {
        platform::Window* help = w.HelpWindow();
        if (!help) return {};
        const int start = help->ClientSelectionStart(), end = help->ClientSelectionEnd();
        if (start >= end) return {};
        return help->ClientText().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }
};

TEST_F(SpaceHelp, EveryMenuShowsItsText) {
    TPlot3Win& w = Make();
    platform::TestScript script;
    for (int topic = 0; topic < 8; ++topic) {
        SCOPED_TRACE(topic);
        ASSERT_TRUE(w.Command(TFileMsgWin::kCmdFirstHelp + topic));
        ASSERT_NE(w.HelpWindow(), nullptr);
        const std::string text = w.HelpWindow()->ClientText();
        EXPECT_EQ(text.rfind("VENTANA 3-DIM", 0), 0u);
        EXPECT_EQ(text.find("???"), std::string::npos);
    }
    EXPECT_TRUE(script.Messages().empty());
}

// "ayuda" leaves the dialog open, on the equation help at the kind's word.
TEST_F(SpaceHelp, TheEquationDialogsHelpShowsTheKindsWord) {
    struct Case {
        const char* name;
        int command;
        const char* dialog;
        const char* word;
    };
    const Case cases[] = {
        {"explicit surface", TPlotRWin::kCmdExplicitSurface, "EQUA301", "Expl\xED" "cita"},
        {"spherical surface", TPlotRWin::kCmdSphericalSurface, "EQUA316", "Esf\xE9" "rica"},
        {"differential equation", TPlotRWin::kCmdSpaceField, "EQUA310", "dx/dt"},
        {"recursion", TPlotRWin::kCmdSpaceRecursion, "EQUA312", "Recursi\xF3n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlot3Win& w = Make();
        platform::TestScript script;
        script.OnDialog(c.dialog, [](platform::Dialog&) { return 354; })
            .OnDialog(c.dialog, [](platform::Dialog&) { return 2; });
        w.Command(c.command);
        EXPECT_TRUE(script.Unexpected().empty());
        EXPECT_EQ(Selected(w), c.word);
        EXPECT_EQ(w.Items().Count(), 0);
    }
}

}  // namespace
}  // namespace zv
