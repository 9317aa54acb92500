#pragma once
// The dependent window: a second 2D window, "animlink.zv2", whose parameters
// follow those of the window that opened it. It has the 2D menu without the
// animation menu, since its parameters are not its own to move.
#include <functional>

#include "plot2d/windows/TPlotCWin.h"

namespace zv {

class TPlotDWin final : public TPlotCWin {
public:
    // `gone` runs when the window goes, so that its owner forgets it.
    TPlotDWin(const LaunchValues& launch, platform::Window* parent, std::function<void()> gone);

protected:
    void SetupWindow() override;
    void OnDestroy() override;

private:
    std::function<void()> gone_;
};

}  // namespace zv
