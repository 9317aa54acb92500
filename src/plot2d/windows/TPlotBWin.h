#pragma once
// Second layer of the 2D branch. It holds nothing of its own yet.
#include "plot2d/windows/TPlotAWin.h"

namespace zv {

class TPlotBWin : public TPlotAWin {
public:
    TPlotBWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlotAWin(launch, kind, parent) {}
};

}  // namespace zv
