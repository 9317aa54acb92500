#pragma once
// The 3D graph window: surfaces and the other 3D items seen from a movable
// observer, under the menu "PLOT3MENU".
#include "plot3d/windows/TPlotRWin.h"

namespace zv {

class TPlot3Win final : public TPlotRWin {
public:
    explicit TPlot3Win(const LaunchValues& launch, platform::Window* parent = nullptr);

protected:
    bool SupportsDocuments() const override { return true; }
    void SetupWindow() override;
};

}  // namespace zv
