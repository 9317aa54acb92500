#include "app/WindowFactories.h"

#include "app/TPlotFrame.h"
#include "analysis/windows/SurfaceWindowHooks.h"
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

void RegisterSurfaceWindow() {
    SurfaceWindowHooks hooks;
    hooks.open = [](TPlot11Win& owner, const std::string& title) -> TPlot11Win* {
        LaunchValues launch;
        launch.title = title;
        launch.useDefaultsFile = true;
        auto* window = new TPlot3Win(launch, &owner);
        return MakeAndShow(window) ? window : nullptr;
    };
    hooks.addSurface = [](TPlot11Win& window, int16_t kind, const std::function<void(PlotItem&)>& fill,
                          int& index) -> ErrorCode {
        auto* space = dynamic_cast<TPlotRWin*>(&window);
        return space ? space->AddSurface(kind, fill, index) : err::kSeleccioneAlgo;
    };
    SetSurfaceWindowHooks(std::move(hooks));
}

void RegisterWindowKinds(WindowLauncher& launcher) {
    RegisterSurfaceWindow();
    launcher.Register(cmd::kNew2D, [](const LaunchRequest& r) { return MakeAndShow(new TPlot2Win(r.main, r.main.owner)); });
    launcher.Register(cmd::kNew3D, [](const LaunchRequest& r) { return MakeAndShow(new TPlot3Win(r.main, r.main.owner)); });
    // The graph windows open their own time windows.
    RegisterTimeWindows();
}

}  // namespace zv
