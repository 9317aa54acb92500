#pragma once
// The layer of the dependent window: a second 2D window driven by the
// parameters of this one.
#include "plot2d/windows/TPlotCWin.h"

namespace zv {

class TPlotEWin : public TPlotCWin {
public:
    TPlotEWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlotCWin(launch, kind, parent) {}
};

}  // namespace zv
