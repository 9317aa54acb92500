#include "plot2d/windows/TPlot2Win.h"

#include <array>

namespace zv {
namespace {

constexpr int kDocumentFilter = 267;  // "Archivos Plot2D (*.ZV2)|*.zv2"

// Colour-table indices of the 15 colour roles of a plot window: white
// background, black axes, the grid in a light colour of its own.
constexpr std::array<int16_t, kColourRoleCount> kRoleColours = {1, 4, 6, 0, 4, 6, 4, 4, 0, 0, 21, 4, 0, 0, 0};

}  // namespace

TPlot2Win::TPlot2Win(const LaunchValues& launch, platform::Window* parent)
    : TPlotEWin(launch, WindowKind::Plot2, parent) {
    UseDocumentFilter(kDocumentFilter, "zv2");
    SetHelpTopics({"ZV2FILEH", "ZV2EQUAH", "ZV2VIEWH", "ZV2BTNSH", "ZV2ONEH", "ZV2TWOH", "ZV2ANIMH", "ZV2MISCH"});
    // A new plane shows its axes and the whole rectangular grid.
    AxesSettings& axes = AxesRef();
    axes.axesShown = true;
    axes.gridFlags = static_cast<int16_t>(axes.gridFlags | gridflag::kRectangular);
    ColourRoles& roles = RolesRef();
    for (std::size_t r = 0; r < kRoleColours.size(); ++r) roles.index[r] = kRoleColours[r];
}

void TPlot2Win::SetupWindow() {
    TPlotEWin::SetupWindow();
    SetMenu("PLOT2MENU");
    // A document that cannot be read has shown its error; the window goes on empty.
    OpenStartupDocument();
}

}  // namespace zv
