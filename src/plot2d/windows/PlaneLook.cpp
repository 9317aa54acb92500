#include "plot2d/windows/PlaneLook.h"

#include <array>

#include "plot2d/windows/TPlotCWin.h"

namespace zv {
namespace {

constexpr int kDocumentFilter = 267;  // "Archivos Plot2D (*.ZV2)|*.zv2"

// Colour-table indices of the 15 colour roles of a plot window: white
// background, black axes, the grid in a light colour of its own.
constexpr std::array<int16_t, kColourRoleCount> kRoleColours = {1, 4, 6, 0, 4, 6, 4, 4, 0, 0, 21, 4, 0, 0, 0};

}  // namespace

void GivePlaneLook(TPlotCWin& window) {
    window.UseDocumentFilter(kDocumentFilter, "zv2");
    window.SetHelpTopics(
        {"ZV2FILEH", "ZV2EQUAH", "ZV2VIEWH", "ZV2BTNSH", "ZV2ONEH", "ZV2TWOH", "ZV2ANIMH", "ZV2MISCH"});
    // A new plane shows its axes and the whole rectangular grid.
    AxesSettings& axes = window.AxesRef();
    axes.axesShown = true;
    axes.gridFlags = static_cast<int16_t>(axes.gridFlags | gridflag::kRectangular);
    ColourRoles& roles = window.RolesRef();
    for (std::size_t r = 0; r < kRoleColours.size(); ++r) roles.index[r] = kRoleColours[r];
}

}  // namespace zv
