#include "plot2d/windows/TPlot2Win.h"

#include "plot2d/windows/PlaneLook.h"

namespace zv {

TPlot2Win::TPlot2Win(const LaunchValues& launch, platform::Window* parent)
    : TPlotEWin(launch, WindowKind::Plot2, parent) {
    GivePlaneLook(*this);
}

void TPlot2Win::SetupWindow() {
    TPlotEWin::SetupWindow();
    SetMenu("PLOT2MENU");
    // A document that cannot be read has shown its error; the window goes on empty.
    OpenStartupDocument();
}

}  // namespace zv
