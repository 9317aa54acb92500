// The table of a surface in a 3D window: the heights its drawing sampled,
// opened from the inventory's "tabla".
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "layers/windows/LaunchValues.h"
#include "platform/Dialog.h"
#include "platform/TestScript.h"
#include "plot/Inventory.h"
#include "plot3d/windows/TPlot3Win.h"
#include "support/SettingsHomeTest.h"
#include "text/windows/TTableWin.h"

namespace zv {
namespace {

class SpaceTable : public testsupport::SettingsHomeTest {
protected:
    SpaceTable() : SettingsHomeTest("zv-spacetable-") {}
    void TearDown() override {
        if (win_) win_->Destroy();
        SettingsHomeTest::TearDown();
    }
    TPlot3Win* win_ = nullptr;
};

TEST_F(SpaceTable, SurfaceTableListsTheSampledHeights) {
    LaunchValues v;
    v.title = "sinnombre1.zv3";
    win_ = new TPlot3Win(v);
    ASSERT_TRUE(win_->Create());
    win_->MoveWindow(10, 10, 420, 380);
    win_->Show();
    script_.OnDialog("EQUA301", [](platform::Dialog&) { return 1; });
    ASSERT_TRUE(win_->Command(TPlotRWin::kCmdExplicitSurface));
    ASSERT_EQ(win_->Items().Count(), 1);
    win_->Invalidate();
    win_->UpdateWindow();
    const PlotItem& surface = win_->Items().Item(0);
    ASSERT_TRUE(ItemHasTable(surface, true));

    win_->InventoryAction(inventory::kTable, {0});
    ASSERT_EQ(win_->TableWindows().size(), 1u);
    const std::string& text = win_->TableWindows().front()->TableText();
    EXPECT_EQ(text.substr(0, 5), "x \\ y");
    // One line for the corner and the second variable, then one per value of
    // the first; each holds the first variable and a height per column.
    std::istringstream lines(text);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(static_cast<int>(rows.size()), surface.GridCount1() + 2);
    std::istringstream last(rows.back());
    std::vector<std::string> cells;
    for (std::string c; last >> c;) cells.push_back(c);
    ASSERT_EQ(static_cast<int>(cells.size()), surface.GridCount2() + 2);
    const std::size_t lastNode =
        static_cast<std::size_t>((surface.GridCount1() + 1) * (surface.GridCount2() + 1) - 1);
    ASSERT_LT(lastNode, surface.points.size());
    const Vec3& corner = surface.points[lastNode];
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.5Lf", corner.z);
    EXPECT_EQ(cells.back(), expected);
}

}  // namespace
}  // namespace zv
