/*
 * ReadViewOption parses the four view numbers. PlaneWindowMap builds a hidden 2D window with the
 * requested client size, applies the asked-for view if one was given, and returns the window's
 * world map. The window is destroyed on every return. Builds without ZV_CLI_PLOT only write an
 * error.
 */
#include "cli/PlaneView.h"

#include <cstdio>
#include <cstdlib>

#include "cli/ErrorMessage.h"
#include "cli/ImageOptions.h"

#ifdef ZV_CLI_PLOT
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "plot2d/windows/TPlot2Win.h"
#endif

namespace zv::cli {

bool ReadViewOption(const std::string& s, double (&v)[4]) {
    char extra = 0;
    // %c catches trailing text: "1,2,3,4x" converts 5 items and is refused. No order between min
    // and max is checked here.
    return std::sscanf(s.c_str(), "%lf,%lf,%lf,%lf%c", &v[0], &v[1], &v[2], &v[3], &extra) == 4;
}

std::optional<WorldMap> PlaneWindowMap(const PlaneViewRequest& request, std::ostream& err, int& exitCode) {
    // Starts at 2 so that every early return reports failure; only the path that returns the map
    // sets 0.
    exitCode = 2;
#ifndef ZV_CLI_PLOT
    (void)request;
    err << "this build has no windows to compute in\n";
    return std::nullopt;
#else
    platform::EnsureWindowlessApplication();
    LaunchValues launch;
    auto* win = new TPlot2Win(launch);
    if (!win->Create()) {
        err << "the window could not be made\n";
        return std::nullopt;
    }
    // Destroys the window on every return after Create succeeds. The returned map is built before
    // this destructor runs.
    struct Closer {
        TPlot2Win* w;
        ~Closer() { w->Destroy(); }
    } closer{win};
    win->DefaultsFlags().saveFile = false;
    const bool sized = SizeClientArea(*win, request.width, request.height);
    win->Show();
    // The actual client size is compared as well as SizeClientArea's answer.
    if (!sized || win->ClientSize().width != request.width || win->ClientSize().height != request.height) {
        err << "the window could not take that size\n";
        return std::nullopt;
    }
    if (request.haveView) {
        const auto r = win->ApplyViewDialog(true, request.view[0], request.view[1], request.view[2], request.view[3]);
        if (r.code != err::kOk) {
            ReportError(err, r.code);
            return std::nullopt;
        }
    }
    exitCode = 0;
    return win->Map();
#endif
}

}  // namespace zv::cli
