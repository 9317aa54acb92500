// The 3D window's dialogs: the observer's coordinates, the axis lengths, the
// end labels of the axes, and the item box of the inventory's "caja".
#include "plot3d/SpaceBoxForm.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/windows/TBoxDlg.h"
#include "plot3d/windows/TObsDlg.h"
#include "ode/windows/IvpTools.h"
#include "plot3d/windows/TPlotRWin.h"

namespace zv {
namespace {

// These are the button answers from TBoxDlg::Execute that AxisLengthsCommand acts on; any other
// answer, such as cancel, changes nothing. kLock is also the only answer listed in setup.reading.
constexpr int kLock = 1;     // "bloquear"
constexpr int kUnlock = 3;   // "desbloquear"

}  // namespace

// Without a dialog nothing happens. The observer values are refreshed before showing, so the
// dialog opens on the current eye.
void TPlotRWin::ObserverDialogCommand() {
    if (!observerDialog_) return;
    observerDialog_->ShowObserver();
    observerDialog_->ShowDialog();
}

// A hidden dialog is not refreshed; it catches up when ObserverDialogCommand shows it.
void TPlotRWin::RefreshObserverDialog() {
    if (observerDialog_ && !observerDialog_->IsHidden()) observerDialog_->ShowObserver();
}

void TPlotRWin::RefitView() {
    const ViewRect r = zv::FitWindow(scene_, Axes().axesShown, Map().Image());
    SetCornerView(r.centreX, r.centreY, r.halfWidth, r.halfHeight, false);
}

ErrorCode TPlotRWin::ApplyObserver(const Vec3& eye) {
    // On failure the error is returned before the refit, so the view and its listeners are left as
    // they were.
    if (const ErrorCode e = SetObserver(scene_, eye); e != err::kOk) return e;
    RefitView();
    ObserverChanged();
    return err::kOk;
}

void TPlotRWin::AxisLengthsCommand() {
    TBoxDlg::Setup setup;
    setup.box = AxisEnds(scene_);
    setup.reading = {kLock};
    TBoxDlg dialog(*this, "AXLEN", std::move(setup));
    const int answer = dialog.Execute();
    bool changed = false;
    // Lock stores the box read from the dialog, and unlock drops the locked ends. If neither
    // reports a change, the function returns without a redraw.
    if (answer == kLock) changed = LockAxisEnds(scene_, dialog.Box());
    else if (answer == kUnlock) changed = UnlockAxisEnds(scene_);
    if (!changed) return;
    // Locked ends take part in the fit at once; unlocked ones at the next fit.
    if (answer == kLock) RefitView();
    ObserverChanged();
}

void TPlotRWin::ToggleEndLabels() {
    scene_.axisEndLabels = !scene_.axisEndLabels;
    ObserverChanged();
}

// An index out of range is ignored.
void TPlotRWin::DefineWeb(int index) {
    if (index < 0 || index >= Items().Count()) return;
    PlotItem& p = Items().Item(index);
    const ItemBoxChoice now = CurrentItemBox(p);
    TBoxDlg::Setup setup;
    setup.box = now.box;
    setup.reading = {1};
    setup.readsWhenChecked = spacebox::kFixed;
    setup.checks = {{spacebox::kFixed, now.fixed}, {spacebox::kFlag, now.flag}};
    TBoxDlg dialog(*this, ItemBoxTemplate(p.kind), std::move(setup));
    // Answer 1 is OK; anything else leaves the item untouched.
    if (dialog.Execute() != 1) return;
    const ItemBoxChoice chosen{dialog.Box(), dialog.Checked(spacebox::kFixed), dialog.Checked(spacebox::kFlag)};
    // When ApplyItemBox reports no change, the item is not rebuilt.
    if (!ApplyItemBox(p, chosen)) return;
    // A build error is shown, but the change is still marked and the scene is fitted again.
    if (const ErrorCode e = BuildItem(index); e != err::kOk) ShowErrorCode(e);
    MarkChanged();
    FitScene();
    ItemListChanged();
}

void TPlotRWin::OnDestroy() {
    if (observerDialog_ && observerDialog_->IsCreated()) observerDialog_->Destroy();
    // The initial-value tools are closed before the base window's teardown.
    if (ivp_) ivp_->Close();
    TPlotQWin::OnDestroy();
}

}  // namespace zv
