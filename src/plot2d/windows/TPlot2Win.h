#pragma once
// The 2D graph window: a plane with axes and grid that the user zooms,
// pans and sets up, under the menu "PLOT2MENU", and the items drawn on it.
#include "plot2d/windows/TPlotEWin.h"

namespace zv {

class TPlot2Win final : public TPlotEWin {
public:
    explicit TPlot2Win(const LaunchValues& launch, platform::Window* parent = nullptr);

protected:
    bool SupportsDocuments() const override { return true; }
    void SetupWindow() override;
};

}  // namespace zv
