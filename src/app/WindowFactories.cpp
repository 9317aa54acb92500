#include "app/WindowFactories.h"

#include "app/TPlotFrame.h"
#include "app/WindowKinds.h"
#include "ode/timewin/TTimeWin.h"
#include "plot2d/windows/TPlot2Win.h"
#include "plot3d/windows/TPlot3Win.h"

namespace zv {
namespace {

// The platform owns a window once it is created; one that cannot be made
// is deleted and does not count.
template <typename W>
bool MakeAndShow(W* window) {
    if (!window->Create()) {
        delete window;
        return false;
    }
    window->Show();
    return true;
}

}  // namespace

void RegisterWindowKinds(WindowLauncher& launcher) {
    launcher.Register(cmd::kNew2D, [](const LaunchRequest& r) { return MakeAndShow(new TPlot2Win(r.main, r.main.owner)); });
    launcher.Register(cmd::kNew3D, [](const LaunchRequest& r) { return MakeAndShow(new TPlot3Win(r.main, r.main.owner)); });
    // The graph windows open their own time windows.
    RegisterTimeWindows();
}

}  // namespace zv
