#pragma once
// The application: one running instance, which owns the main frame. A later
// start hands its document to the running one and ends.
#include <memory>

#include "platform/Application.h"

namespace zv {

class TPlotFrame;

class TPlot {
public:
    TPlot(int& argc, char** argv);
    // The process exit code: 0 after a hand-over, else the event loop's result.
    int Run();

private:
    platform::Application app_;
};

}  // namespace zv
