#pragma once
// The mouse layer of the graph windows: mouse modes, tolerances, library
// and printing options. It holds nothing yet; the mouse modes arrive here.
#include "plot/windows/TPlotWin.h"

namespace zv {

class TPlot0Win : public TPlotWin {
public:
    TPlot0Win(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlotWin(launch, kind, parent) {}
};

}  // namespace zv
