#pragma once
// First layer of the 2D branch: the plane's drawers, and explicit items that
// span the view whenever it changes.
#include "plot/windows/TPlot111Win.h"

namespace zv {

class TPlotAWin : public TPlot111Win {
public:
    TPlotAWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlot111Win(launch, kind, parent) {}

protected:
    const DrawerRegistry& Drawers() const override;
    void ViewChanged() override;
};

}  // namespace zv
