#pragma once
// The 2D graph window: a plane with axes and grid that the user zooms,
// pans and sets up, under the menu "PLOT2MENU". The plotting layers
// between the formula layer and this window come later; until then only
// the commands of the layers below are offered.
#include "layers/windows/TFuncWin.h"

namespace zv {

class TPlot2Win final : public TFuncWin {
public:
    explicit TPlot2Win(const LaunchValues& launch, platform::Window* parent = nullptr);

protected:
    void SetupWindow() override;
};

}  // namespace zv
