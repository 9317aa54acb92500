/*
 * Fixes the 3D window's look and files before any setup: the ".zv3" document filter, help topics,
 * visible axes and colour roles copied from a table. Setup then adds the 3D menu on top of the
 * base's setup.
 */
#include "plot3d/windows/TPlotQWin.h"

#include <array>

namespace zv {
namespace {

constexpr int kDocumentFilter = 269;  // "Archivos Plot3D (*.ZV3)|*.zv3"
constexpr const char* kMenu = "PLOT3MENU";

// White background, black axes, a red box.
constexpr std::array<int16_t, kColourRoleCount> kRoleColours = {1, 4, 2, 0, 4, 6, 4, 4, 0, 0, 21, 4, 0, 0, 0};

}  // namespace

TPlotQWin::TPlotQWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TPlot111Win(launch, kind, parent) {
    UseDocumentFilter(kDocumentFilter, "zv3");
    SetHelpTopics({"ZV3FILEH", "ZV3EQUAH", "ZV3VIEWH", "ZV3BTNSH", "ZV3ONEH", "ZV3TWOH", "ZV3ANIMH", "ZV3MISCH"});
    AxesRef().axesShown = true;
    ColourRoles& roles = RolesRef();
    // Entries are copied by position; the table's type fixes its length at kColourRoleCount.
    for (std::size_t r = 0; r < kRoleColours.size(); ++r) roles.index[r] = kRoleColours[r];
}

void TPlotQWin::SetupWindow() {
    TPlot111Win::SetupWindow();
    // The menu is set only after the base's SetupWindow has run.
    SetMenu(kMenu);
}

}  // namespace zv
