// Differential equations and recursions in space: the equation commands of
// the 3D window that make them, their dialog, the room their trajectories
// run in, and the initial-value dialogs that add trajectories and sequences
// (from their fields or from a click of the trajectories mode).
#include "ode/windows/IvpTools.h"
#include "plot/CompileItem.h"
#include "plot3d/SpaceOdeDrawers.h"
#include "plot3d/SceneProjection.h"
#include "plot3d/SpaceDrawers.h"
#include "plot3d/SpaceOdeForm.h"
#include "plot3d/windows/TPlotRWin.h"
#include "plot3d/windows/TSpaceOdeDlg.h"

namespace zv {

const DrawerRegistry& TPlotRWin::Drawers() const { return SpaceDrawers(); }

TrajectoryRoom TPlotRWin::TrajectoryRoomOf(const PlotItem& item) const {
    return SpaceRoom(item, scene_.boxLo, scene_.boxHi);
}

TrajectoryView TPlotRWin::TrajectoryViewOf(const PlotItem& item) const {
    return SpaceTrajectoryView(item, *projection_, Map());
}

IvpTools& TPlotRWin::InitialValueTools() {
    if (!ivp_) ivp_ = std::make_unique<IvpTools>(*this);
    return *ivp_;
}

bool TPlotRWin::TrajectoryClicksPossible() const { return ivp_ && ivp_->ClickTarget(); }

bool TPlotRWin::TrajectoryFromClick(const Vec3& start, bool watched) {
    // Without a shown initial-value dialog the click does nothing.
    if (!ivp_ || !ivp_->ClickTarget()) return false;
    ivp_->Click(start, watched);
    return true;
}

void TPlotRWin::ItemListChanged() {
    TPlotQWin::ItemListChanged();
    if (ivp_) ivp_->ItemsChanged();
}

void TPlotRWin::TimeRangeExtent(Vec3& lo, Vec3& hi) const {
    lo = scene_.boxLo;
    hi = scene_.boxHi;
}

void TPlotRWin::NewSpaceOdeCommand(int id) {
    const int16_t kind = id == kCmdSpaceField ? kSpaceField : kSpaceRecursion;
    // The new entry exists while its dialog is open; cancel removes it.
    int index = -1;
    if (const ErrorCode e = Items().AddDefaultItem(kind, 0, 1, index); e != err::kOk) return ShowErrorCode(e);
    TSpaceOdeDlg dialog(*this, Items().Item(index), Translator(), Format());
    if (dialog.Execute() != 1) {
        Items().DiscardLast();
        return;
    }
    Items().ConfirmCreated();
    if (const ErrorCode e = CompileItem(Items().Item(index), Translator()); e != err::kOk) ShowErrorCode(e);
    AppendItemLabel(index);
    MarkChanged();
    // Its box (set later in the item box dialog) joins the scene.
    FitScene();
    ItemListChanged();
}

bool TPlotRWin::EditSpaceOde(int index) {
    TSpaceOdeDlg dialog(*this, Items().Item(index), Translator(), Format());
    if (dialog.Execute() != 1) return false;
    if (const ErrorCode e = CompileItem(Items().Item(index), Translator()); e != err::kOk) ShowErrorCode(e);
    RefreshItemLabel(index);
    MarkChanged();
    InvalidateBase();
    ItemListChanged();
    return true;
}

}  // namespace zv
