#pragma once
// First layer of the 2D branch: the plane's drawers, explicit items that
// span the view whenever it changes, redrawing the picture on demand, and
// the option that makes the implicit curves be traced afresh before a
// redraw or a change of view.
#include "plot/windows/TPlot111Win.h"

namespace zv {

class TPlotAWin : public TPlot111Win {
public:
    static constexpr int kCmdRedraw = 809;            // "Redibujar" (F5)
    static constexpr int kCmdRetraceImplicit = 810;   // "Redibujar implícitos"

    TPlotAWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlot111Win(launch, kind, parent) {}

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // "Redibujar implícitos": the implicit curves are traced afresh before
    // "Redibujar" and before zooming, panning, "Ultima ventana",
    // "Restablecer" and "Llenar ventana".
    bool RetracesImplicit() const { return retraceImplicit_; }

protected:
    const DrawerRegistry& Drawers() const override;
    void ViewChanged() override;
    void BeforeMouseViewChange() override { ForgetImplicitTracesIfAsked(); }

private:
    // Every implicit item forgets its traced pieces, when the option asks.
    void ForgetImplicitTracesIfAsked();
    void Redraw();

    bool retraceImplicit_ = false;
};

}  // namespace zv
