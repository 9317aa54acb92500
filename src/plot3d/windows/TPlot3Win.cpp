/*
 * The top 3D window layer: it adds a flux dialog and a dependent 3D window to TPlotRWin. The flux
 * dialog is made on first use, kept, refreshed when the item list changes and destroyed before the
 * base tears down. The dependent window is made once with a copy of this window's parameters; its
 * closing callback clears `dependent_`, which stops forwarding and lets a later call make a new
 * one. The command table chains to TPlotRWin's.
 */
#include "plot3d/windows/TPlot3Win.h"

#include <string>

#include "analysis/Flux.h"
#include "analysis/windows/TwoItemDialogs.h"
#include "layers/windows/LaunchValues.h"
#include "platform/CommandTable.h"
#include "plot/ParameterDependency.h"
#include "plot/ParameterStore.h"
#include "plot3d/windows/TPlotSWin.h"

namespace zv {

namespace {
constexpr const char* kDependentName = "animlink.zv3";
}  // namespace

TPlot3Win::TPlot3Win(const LaunchValues& launch, platform::Window* parent)
    : TPlotRWin(launch, WindowKind::Plot3, parent) {}

TPlot3Win::~TPlot3Win() = default;

void TPlot3Win::FluxCommand() {
    if (flux_) {
        flux_->ItemsChanged();
        flux_->ShowDialog();
        return;
    }
    // The poll is looked up on every call, so it follows whatever KeyPoll gives at that moment;
    // with no poll it returns 0.
    flux_ = std::make_unique<TFluxDlg>(*this, [this] {
        const StopPoll poll = KeyPoll();
        return poll ? poll() : int16_t{0};
    });
    flux_->Create();
    flux_->Show();
}

void TPlot3Win::ItemListChanged() {
    TPlotRWin::ItemListChanged();
    // A flux_ that exists but is not created is skipped.
    if (flux_ && flux_->IsCreated()) flux_->ItemsChanged();
}

void TPlot3Win::OnDestroy() {
    // The flux dialog goes before the base's own destruction runs.
    if (flux_ && flux_->IsCreated()) flux_->Destroy();
    TPlotRWin::OnDestroy();
}

void TPlot3Win::SetupWindow() {
    TPlotRWin::SetupWindow();
    // A document that cannot be read has shown its error; the window goes on empty.
    OpenStartupDocument();
}

TPlotSWin* TPlot3Win::OpenDependentWindow() {
    if (dependent_) {
        if (dependent_->IsMinimised()) dependent_->Restore();
        return dependent_;
    }
    LaunchValues launch;
    launch.title = kDependentName;
    launch.useDefaultsFile = true;
    // The callback nulls `dependent_` when that window goes away, so PassToDependent stops and the
    // next open builds a fresh one.
    dependent_ = new TPlotSWin(launch, this, [this] { dependent_ = nullptr; });
    dependent_->Create();
    // Parameters are copied after Create, and ParametersReplaced lets the new window take them up
    // before it is shown.
    CopyValuesToDependent(Parameters(), dependent_->Parameters());
    dependent_->ParametersReplaced();
    dependent_->Show();
    return dependent_;
}

void TPlot3Win::PassToDependent(int index) {
    if (!dependent_) return;
    if (dependent_->IsMinimised()) dependent_->Restore();
    // A minimised dependent is restored first; then only the one value at `index` is sent.
    dependent_->SetParameter(index, Parameters().tables.value[static_cast<std::size_t>(index)]);
}

const platform::CommandTable& TPlot3Win::ClassCommands() {
    static const platform::LayerCommands<TPlot3Win> table("TPlot3Win", &TPlotRWin::ClassCommands(), {
        {paramcmd::kDependentWindow, platform::Call<&TPlot3Win::OpenDependentWindow>},
        // The flux needs a space field and a parametric surface.
        {kCmdFlux, platform::Call<&TPlot3Win::FluxCommand>, [](const TPlot3Win& w, int) {
             // Only visible items with a negative `source` count. Both a space field and a
             // parametric surface must be among them: a visible field with a hidden surface leaves
             // the command disabled.
             bool field = false, surface = false;
             for (int i = 0; i < w.Items().Count(); ++i) {
                 const PlotItem& p = w.Items().Item(i);
                 if (!p.visible || p.source >= 0) continue;
                 field = field || p.kind == kSpaceFieldKind;
                 surface = surface || p.kind == kParametricSurfaceKind;
             }
             return field && surface;
         }},
    });
    return table;
}

}  // namespace zv
