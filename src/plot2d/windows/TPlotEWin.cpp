/*
 * Adds the command that opens the dependent window. While that window exists, parameters pass to
 * it one at a time; the window clears the pointer itself when it goes.
 */
#include "plot2d/windows/TPlotEWin.h"

#include "layers/windows/LaunchValues.h"
#include "platform/CommandTable.h"
#include "plot/ParameterDependency.h"
#include "plot2d/windows/TPlotDWin.h"

namespace zv {

TPlotDWin* TPlotEWin::OpenDependentWindow() {
    // A second request reuses the open window and restores it if it is minimised.
    if (dependent_) {
        if (dependent_->IsMinimised()) dependent_->Restore();
        return dependent_;
    }
    LaunchValues launch;
    launch.title = std::string(kDependentDocumentName);
    launch.useDefaultsFile = true;
    // The callback runs in the window's OnDestroy. It resets dependent_, so later calls open a new
    // window instead of using the destroyed one.
    dependent_ = new TPlotDWin(launch, this, [this] { dependent_ = nullptr; });
    dependent_->Create();
    // The window is created first so that it has parameters to receive the copy.
    CopyValuesToDependent(Parameters(), dependent_->Parameters());
    dependent_->ParametersReplaced();
    dependent_->Show();
    return dependent_;
}

void TPlotEWin::PassToDependent(int index) {
    if (!dependent_) return;
    if (dependent_->IsMinimised()) dependent_->Restore();
    dependent_->SetParameter(index, Parameters().tables.value[static_cast<std::size_t>(index)]);
}

const platform::CommandTable& TPlotEWin::ClassCommands() {
    static const platform::LayerCommands<TPlotEWin> table("TPlotEWin", &TPlotCWin::ClassCommands(), {
        {paramcmd::kDependentWindow, platform::Call<&TPlotEWin::OpenDependentWindow>},
    });
    return table;
}

}  // namespace zv
