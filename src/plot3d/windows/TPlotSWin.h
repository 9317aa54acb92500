#pragma once
// The dependent 3D window: a second 3D window, "animlink.zv3", whose
// parameters follow those of the 3D window that opened it. It has the 3D
// menu without the animation menu, since its parameters are not its own to
// move, and only the mouse modes 123 to 125.
#include <functional>

#include "plot3d/windows/TPlotRWin.h"

namespace zv {

class TPlotSWin final : public TPlotRWin {
public:
    // `gone` runs when the window goes, so that its owner forgets it.
    TPlotSWin(const LaunchValues& launch, platform::Window* parent, std::function<void()> gone);

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

protected:
    bool SupportsDocuments() const override { return true; }
    void SetupWindow() override;
    void OnDestroy() override;
    bool DispatchMouse(platform::MouseButton button, platform::Point at) override;
    // A document's mode that this window lacks becomes 123.
    void AfterDocumentLoaded() override;

private:
    std::function<void()> gone_;
};

}  // namespace zv
