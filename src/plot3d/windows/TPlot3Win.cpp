#include "plot3d/windows/TPlot3Win.h"

namespace zv {

TPlot3Win::TPlot3Win(const LaunchValues& launch, platform::Window* parent)
    : TPlotRWin(launch, WindowKind::Plot3, parent) {}

void TPlot3Win::SetupWindow() {
    TPlotRWin::SetupWindow();
    // A document that cannot be read has shown its error; the window goes on empty.
    OpenStartupDocument();
}

}  // namespace zv
