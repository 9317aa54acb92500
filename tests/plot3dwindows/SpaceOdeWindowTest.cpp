// The differential equation and the recursion of the 3D window: made by
// their equation commands through "EQUA310" and "EQUA312", their
// trajectories and sequences drawn into the picture, and kept in ".zv3"
// documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "layers/ColourTable.h"
#include "layers/windows/LaunchValues.h"
#include "ode/TrajectoryRecords.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "plot3d/windows/TPlot3Win.h"
#include "Plot3WindowFixture.h"
#include "support/FileBytes.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

constexpr int kCmdSaveAs = 58;

using testsupport::FileBytes;

class SpaceOdeWindow : public testsupport::Plot3WindowFixture {
protected:
    SpaceOdeWindow() : Plot3WindowFixture("zv-spaceode-") {}

    // Command 1010 or 1012 with its dialog confirmed after `fill`.
    static int NewItem(TPlot3Win& w, int command, const std::function<void(platform::Dialog&)>& fill = {}) {
        platform::TestScript script;
        script.OnDialog(command == TPlotRWin::kCmdSpaceField ? "EQUA310" : "EQUA312", [&](platform::Dialog& d) {
            if (fill) fill(d);
            return 1;
        });
        w.Command(command);
        EXPECT_TRUE(script.Unexpected().empty());
        return w.Items().Count() - 1;
    }

    // The item's box set as the item box dialog sets it, and the scene fitted to it.
    static void SetBox(TPlot3Win& w, int index, const Vec3& lo, const Vec3& hi) {
        PlotItem& p = w.Items().Item(index);
        p.boxLo = lo;
        p.boxHi = hi;
        p.AutomaticBox() = 0;
        w.FitScene();
    }

    static int CountColour(platform::Window& w, int colourIndex) {
        w.Invalidate();
        w.UpdateWindow();
        const platform::Image& img = w.ClientImage();
        const auto c = static_cast<platform::ColorRef>(ColourTable::BuiltIn()[static_cast<std::size_t>(colourIndex)]);
        int n = 0;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) n += img.Pixel(x, y) == c;
        return n;
    }

};

TEST_F(SpaceOdeWindow, TheEquationCommandsMakeTheItemsWithTheirDefaults) {
    TPlot3Win& w = Make();
    w.RefreshMenu();
    EXPECT_TRUE(w.IsMenuItemEnabled(TPlotRWin::kCmdSpaceField));
    EXPECT_TRUE(w.IsMenuItemEnabled(TPlotRWin::kCmdSpaceRecursion));
    std::string shown;
    const int field = NewItem(w, TPlotRWin::kCmdSpaceField, [&](platform::Dialog& d) {
        shown = d.Text(211) + ";" + d.Text(212) + ";" + d.Text(213);
        EXPECT_FALSE(d.Checked(276));  // a new field does not depend on t
    });
    EXPECT_EQ(shown, "10y-10x;28x-y-xz;xy-8z/3");
    ASSERT_EQ(field, 0);
    EXPECT_EQ(w.Items().Item(0).kind, 310);
    EXPECT_NE(w.Items().Item(0).trees[2], nullptr);  // z' is compiled
    const int recursion = NewItem(w, TPlotRWin::kCmdSpaceRecursion, [&](platform::Dialog& d) {
        shown = d.Text(211) + ";" + d.Text(212) + ";" + d.Text(213);
    });
    EXPECT_EQ(shown, "0.96x-0.28y;0.28x+0.96y;z+0.01");
    EXPECT_EQ(w.Items().Item(recursion).kind, 312);
    EXPECT_TRUE(w.IsChanged());

    // Editing (the inventory's "editar") opens the same dialog on the item.
    platform::TestScript script;
    script.OnDialog("EQUA310", [](platform::Dialog& d) {
        d.Check(276, true);
        d.SetText(215, "-2");
        return 1;
    });
    ASSERT_TRUE(w.EditItem(field));
    EXPECT_EQ(w.Items().Item(field).fieldTimeFree, 0);
    EXPECT_EQ(w.Items().Item(field).density, -2);
}

TEST_F(SpaceOdeWindow, ABadFormulaKeepsTheDialogOpenAndCancelAddsNothing) {
    TPlot3Win& w = Make();
    platform::TestScript script;
    script.OnDialog("EQUA310", [](platform::Dialog& d) {
        d.SetText(213, "xy-8z/");
        return 1;
    });
    script.AnswerMessageBox(1);
    script.OnDialog("EQUA310", [](platform::Dialog& d) {
        EXPECT_EQ(d.Text(213), "xy-8z/");  // still open on the bad field
        return 2;
    });
    w.Command(TPlotRWin::kCmdSpaceField);
    EXPECT_TRUE(script.Unexpected().empty());
    EXPECT_EQ(w.Items().Count(), 0);
}

// The Lorenz trajectory (its loops cover the same pixels again and again)
// and a climbing recursion in their boxes, drawn in their records' colours; saved, opened and saved again byte for byte.
TEST_F(SpaceOdeWindow, TrajectoriesAndSequencesAreDrawnAndKeptInDocuments) {
    TPlot3Win& first = Make();
    const int field = NewItem(first, TPlotRWin::kCmdSpaceField);
    SetBox(first, field, {-30, -30, 0}, {30, 30, 60});
    PlotItem& lorenz = first.Items().Item(field);
    ItemAttachment a = MakeFieldRecord(lorenz, {1, 1, 1}, 0, 8, 1);
    a.colour = 9;
    lorenz.attachments.insert(lorenz.attachments.begin(), a);
    const int recursion = NewItem(first, TPlotRWin::kCmdSpaceRecursion, [](platform::Dialog& d) {
        d.SetText(213, "z+0.5");
        d.Check(276, true);
    });
    SetBox(first, recursion, {-30, -30, 0}, {30, 30, 60});
    ItemAttachment s;
    s.start = {20, 0, 0};
    s.tEnd = 100;
    s.colour = 12;
    s.penWidth = 3;
    first.Items().Item(recursion).attachments.push_back(s);
    first.InvalidateBase();
    EXPECT_GT(CountColour(first, 9), 100);
    EXPECT_GT(CountColour(first, 12), 300);

    const fs::path path = home_ / "lorenz.zv3";
    {
        platform::TestScript script;
        script.AnswerFileDialog(path.string());
        first.Command(kCmdSaveAs);
    }
    TPlot3Win& second = Make();
    ASSERT_EQ(second.OpenDocumentPath(path.string()), err::kOk);
    ASSERT_EQ(second.Items().Count(), 2);
    const PlotItem& back = second.Items().Item(field);
    EXPECT_EQ(back.kind, 310);
    EXPECT_EQ(back.texts[1], "28x-y-xz");
    ASSERT_EQ(back.attachments.size(), 1u);
    EXPECT_EQ(back.attachments.front().tEnd, 8);
    EXPECT_EQ(back.attachments.front().start.z, 1);
    EXPECT_EQ(second.Items().Item(recursion).texts[2], "z+0.5");
    EXPECT_EQ(second.Items().Item(recursion).boxHi.z, 60);
    EXPECT_GT(CountColour(second, 9), 100);
    EXPECT_GT(CountColour(second, 12), 300);
    const fs::path again = home_ / "again.zv3";
    {
        platform::TestScript script;
        script.AnswerFileDialog(again.string());
        second.Command(kCmdSaveAs);
    }
    EXPECT_EQ(FileBytes(again), FileBytes(path));
}

}  // namespace
}  // namespace zv
