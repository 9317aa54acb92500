#pragma once
// The 3D graph window: surfaces and the other 3D items seen from a movable
// observer, under the menu "PLOT3MENU"; it may drive a dependent 3D window
// with its parameters.
#include <memory>

#include "plot3d/windows/TPlotRWin.h"

namespace zv {

class TPlotSWin;
class TFluxDlg;

class TPlot3Win final : public TPlotRWin {
public:
    static constexpr int kCmdFlux = 833;

    explicit TPlot3Win(const LaunchValues& launch, platform::Window* parent = nullptr);
    ~TPlot3Win() override;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // Made once with this window's parameter values and shown; later only
    // restored when minimised.
    TPlotSWin* OpenDependentWindow();
    TPlotSWin* DependentWindow() const { return dependent_; }

    // "Integral de Superficie": the flux dialog, made on first use and kept.
    void FluxCommand();
    TFluxDlg* FluxDialog() const { return flux_.get(); }
    void ItemListChanged() override;

protected:
    bool SupportsDocuments() const override { return true; }
    void SetupWindow() override;
    void PassToDependent(int index) override;
    void OnDestroy() override;

private:
    TPlotSWin* dependent_ = nullptr;  // owned by the platform as a window owned by this one
    std::unique_ptr<TFluxDlg> flux_;
};

}  // namespace zv
