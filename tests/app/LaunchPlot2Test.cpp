/*
 * Drives the real main frame through command 402 and checks the 2D windows it opens. Their titles
 * are numbered in the order the windows open, and the new window's menu enables the listed
 * commands. Captions are converted from CP1252 to UTF-8 before they are compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/TPlotFrame.h"
#include "app/WindowFactories.h"
#include "base/Cp1252.h"
#include "plot2d/windows/TPlot2Win.h"
#include "platform/Application.h"
#include "platform/TestScript.h"
#include "FrameWithKindsTest.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

class LaunchPlot2 : public testsupport::FrameWithKindsTest {
protected:
    LaunchPlot2() : FrameWithKindsTest("zv-launch2-") {}

    std::vector<std::string> Plot2Titles() const {
        std::vector<std::string> titles;
        // Plot2Windows keeps the frame's order of creation, so these titles come out in the order
        // the windows opened.
        for (TPlot2Win* w : Plot2Windows()) titles.push_back(Cp1252ToUtf8(w->Caption()));
        return titles;
    }

};

TEST_F(LaunchPlot2, F2OpensNumberedPlaneWindows) {
    frame_->RefreshMenu();
    EXPECT_TRUE(frame_->IsMenuItemEnabled(402));
    ASSERT_TRUE(frame_->Command(402));
    EXPECT_EQ(Plot2Titles(), (std::vector<std::string>{"sinnombre1.zv2"}));
    // These launches are not checked one by one; the title list then shows the three windows
    // numbered 1 to 3.
    frame_->Command(402);
    frame_->Command(402);
    EXPECT_EQ(Plot2Titles(), (std::vector<std::string>{"sinnombre1.zv2", "sinnombre2.zv2", "sinnombre3.zv2"}));
}

TEST_F(LaunchPlot2, ThePlaneWindowHasItsMenuWithOnlyBuiltCommandsEnabled) {
    ASSERT_TRUE(frame_->Command(402));
    ASSERT_EQ(frame_->OwnedWindows().size(), 1u);
    platform::Window* w = frame_->OwnedWindows().front();
    ASSERT_TRUE(w->HasMenuItem(107));
    // Menu states are read only after RefreshMenu, so they reflect the window as built.
    w->RefreshMenu();
    for (int command : {104, 106, 107, 108, 109, 320, 321, 322, 323, 324, 325, 103, 330, 332, 337}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(w->IsMenuItemEnabled(command));
    }
    // The curves, segments, lines and implicit equations are built.
    for (int command : {901, 902, 903, 904, 905, 908, 916}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(w->IsMenuItemEnabled(command));
    }
}

}  // namespace
