#pragma once
// First layer of the 2D branch. It holds nothing of its own yet.
#include "plot2d/windows/TPlot111Win.h"

namespace zv {

class TPlotAWin : public TPlot111Win {
public:
    TPlotAWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlot111Win(launch, kind, parent) {}
};

}  // namespace zv
