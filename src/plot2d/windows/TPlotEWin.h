#pragma once
// The layer of the dependent window: a second 2D window driven by the
// parameters of this one.
#include "plot2d/windows/TPlotCWin.h"

namespace zv {

class TPlotDWin;

class TPlotEWin : public TPlotCWin {
public:
    TPlotEWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlotCWin(launch, kind, parent) {}

    // Made once with this window's values and shown; later only restored
    // when minimised.
    TPlotDWin* OpenDependentWindow();
    TPlotDWin* DependentWindow() const { return dependent_; }

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

protected:
    void PassToDependent(int index) override;

private:
    TPlotDWin* dependent_ = nullptr;  // owned by the platform as a window owned by this one
};

}  // namespace zv
