#pragma once
// First layer of the 3D branch: the 3D window's menu, its document type
// (".zv3") and defaults file, and the look of a new 3D window. The level
// curves and the stereograms stand on it too.
#include "plot/windows/TPlot111Win.h"

namespace zv {

class TPlotQWin : public TPlot111Win {
public:
    TPlotQWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);

    bool IsInventory3D() const override { return true; }

protected:
    void SetupWindow() override;
};

}  // namespace zv
