#pragma once
// The dependent 3D window: a second 3D window, "animlink.zv3", whose
// parameters follow those of the 3D window that opened it. It has the 3D
// menu without the animation menu, since its parameters are not its own to move.
#include <functional>

#include "plot3d/windows/TPlotRWin.h"

namespace zv {

class TPlotSWin final : public TPlotRWin {
public:
    // `gone` runs when the window goes, so that its owner forgets it.
    TPlotSWin(const LaunchValues& launch, platform::Window* parent, std::function<void()> gone);

protected:
    bool SupportsDocuments() const override { return true; }
    void SetupWindow() override;
    void OnDestroy() override;

private:
    std::function<void()> gone_;
};

}  // namespace zv
