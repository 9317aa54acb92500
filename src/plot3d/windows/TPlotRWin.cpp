/*
 * The 3D view layer holds the SceneView `scene_` and a SceneProjection built over it. It keeps the
 * meshes of meshed items in step with parameters and user functions. Observer changes go through
 * ObserverChanged and box changes through FitScene; both invalidate the picture and refresh the
 * hidden observer dialog. New surfaces are compiled, built and fitted, and a failed one is dropped
 * from the list. Edited surfaces go through the same steps but stay even on error. The command
 * table adds observer moves, view toggles and surface and space-ODE commands over TPlotQWin's
 * table.
 */
#include "plot3d/windows/TPlotRWin.h"

#include <algorithm>
#include <cmath>

#include "ode/windows/IvpTools.h"
#include "platform/CommandTable.h"
#include "plot/CompileItem.h"
#include "plot/DrawerRegistry.h"
#include "plot3d/SceneProjection.h"
#include "plot3d/SpaceOdeForm.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/SurfaceForm.h"
#include "plot3d/SurfaceMesh.h"
#include "plot3d/windows/SpinSlides.h"
#include "plot3d/windows/TObsDlg.h"
#include "plot3d/windows/TSurfaceDlg.h"

namespace zv {

TPlotRWin::TPlotRWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TPlotQWin(launch, kind, parent), projection_(std::make_unique<SceneProjection>(scene_)) {}

void TPlotRWin::SetupWindow() {
    TPlotQWin::SetupWindow();
    // A new window looks at its (empty) box; that is no change of a document.
    const bool changed = IsChanged();
    FitScene();
    // The changed flag is put back to its value from before the fit.
    MarkChanged(changed);
    observerDialog_ = std::make_unique<TObsDlg>(*this);
    // If Create fails, the dialog is dropped and ObserverDialog() returns null.
    if (observerDialog_->Create()) observerDialog_->HideDialog();
    else observerDialog_.reset();
}

TPlotRWin::~TPlotRWin() = default;

const ItemProjection* TPlotRWin::Projection() const { return projection_.get(); }

ErrorCode TPlotRWin::BuildItem(int index) {
    PlotItem& p = Items().Item(index);
    // Kinds without a mesh succeed with nothing to do.
    if (!IsMeshedKind(p.kind)) return err::kOk;
    const ErrorCode e = BuildMesh(p, Translator());
    // Only after a good build, with an automatic box and the axes shown, is the box widened to
    // hold the origin: x from 2..5 becomes 0..5, and -3..-1 becomes -3..0.
    if (e == err::kOk && p.AutomaticBox() && Axes().axesShown) {
        p.boxLo = {std::fmin(p.boxLo.x, Real(0)), std::fmin(p.boxLo.y, Real(0)), std::fmin(p.boxLo.z, Real(0))};
        p.boxHi = {std::fmax(p.boxHi.x, Real(0)), std::fmax(p.boxHi.y, Real(0)), std::fmax(p.boxHi.z, Real(0))};
    }
    return e;
}

void TPlotRWin::RebuildMeshes() {
    for (int i = 0; i < Items().Count(); ++i) {
        PlotItem& p = Items().Item(i);
        if (IsMeshedKind(p.kind)) BuildMesh(p, Translator(), true);
    }
    const auto& slots = Translator().Store().slots;
    // This records the first 24 slot values the meshes were built with, which LayoutBase compares
    // against; `slots` must hold at least that many.
    std::copy_n(slots.begin(), meshParameters_.size(), meshParameters_.begin());
}

void TPlotRWin::LayoutBase() {
    TPlotQWin::LayoutBase();
    const auto& slots = Translator().Store().slots;
    // Meshes are rebuilt only when some recorded value differs from the current one.
    if (!std::equal(meshParameters_.begin(), meshParameters_.end(), slots.begin())) RebuildMeshes();
}

void TPlotRWin::UserFunctionsChanged() {
    TPlotQWin::UserFunctionsChanged();
    RebuildMeshes();
    // User functions may appear in any formula, so every mesh is rebuilt whether or not the
    // parameters changed.
    InvalidateBase();
}

void TPlotRWin::FitScene() {
    // The order is box, then view, then repaint, then dialog, so the view is fitted to the newly
    // computed box.
    ComputeSceneBox(scene_, Items());
    RefitView();
    InvalidateBase();
    // The box checks may have moved the eye.
    RefreshObserverDialog();
}

void TPlotRWin::ObserverChanged() {
    MarkChanged();
    InvalidateBase();
    RefreshObserverDialog();
}

ErrorCode TPlotRWin::AddSurface(int16_t kind, const std::function<void(PlotItem&)>& edit, int& index) {
    if (const ErrorCode e = AddSurfaceItem(Items(), kind, index); e != err::kOk) return e;
    PlotItem& p = Items().Item(index);
    // The edit runs before compiling, so changed formulas are what get compiled.
    if (edit) edit(p);
    ErrorCode e = CompileItem(p, Translator());
    if (e == err::kOk) e = BuildItem(index);
    // If compiling or building fails, the entry is removed, `index` becomes -1, and no label,
    // change mark or refit happens.
    if (e != err::kOk) {
        Items().DiscardLast();
        index = -1;
        return e;
    }
    Items().ConfirmCreated();
    AppendItemLabel(index);
    MarkChanged();
    FitScene();
    ItemListChanged();
    return err::kOk;
}

ErrorCode TPlotRWin::SurfaceChanged(int index) {
    // Unlike AddSurface, a failure keeps the item, and the label, change mark, refit and list
    // refresh still run.
    ErrorCode e = CompileItem(Items().Item(index), Translator());
    if (e == err::kOk) e = BuildItem(index);
    RefreshItemLabel(index);
    MarkChanged();
    FitScene();
    ItemListChanged();
    return e;
}

void TPlotRWin::NewSurfaceCommand(int id) {
    static constexpr struct {
        int command;
        int16_t kind;
    } kCommands[] = {{kCmdExplicitSurface, kExplicitSurface},
                     {kCmdCylindricalSurface, kCylindricalSurface},
                     {kCmdParametricSurface, kParametricSurface},
                     {kCmdSphericalSurface, kSphericalSurface}};
    // An id missing from kCommands does nothing.
    for (const auto& c : kCommands) {
        if (c.command != id) continue;
        // The new entry exists while its dialog is open; cancel removes it.
        int index = -1;
        if (const ErrorCode e = AddSurfaceItem(Items(), c.kind, index); e != err::kOk) return ShowErrorCode(e);
        TSurfaceDlg dialog(this, Items().Item(index), Translator(), Format());
        // Any result other than 1 drops the entry made for the dialog.
        if (dialog.Execute() != 1) {
            Items().DiscardLast();
            return;
        }
        Items().ConfirmCreated();
        // An error is shown, but the item stays and still gets its label.
        if (const ErrorCode e = SurfaceChanged(index); e != err::kOk) ShowErrorCode(e);
        AppendItemLabel(index);
        ItemListChanged();
    }
}

bool TPlotRWin::EditItem(int index) {
    // Space ODE kinds go to their own editor before the surface check.
    if (index >= 0 && index < Items().Count() && !SpaceOdeTemplate(Items().Item(index).kind).empty())
        return EditSpaceOde(index);
    if (index < 0 || index >= Items().Count() || SurfaceTemplate(Items().Item(index).kind).empty()) return false;
    TSurfaceDlg dialog(this, Items().Item(index), Translator(), Format());
    if (dialog.Execute() != 1) return false;
    // OK without a change returns true and rebuilds nothing.
    if (dialog.Changed())
        if (const ErrorCode e = SurfaceChanged(index); e != err::kOk) ShowErrorCode(e);
    return true;
}

void TPlotRWin::Toggle(bool SceneView::*flag, bool refit) {
    scene_.*flag = !(scene_.*flag);
    if (refit) {
        // Of the table's toggles, only cubic mode asks for the box to be reset and the view
        // refitted.
        BoxChanged(scene_);
        FitScene();
    }
    ObserverChanged();
}

void TPlotRWin::SetAllSlow(bool slow) {
    for (int i = 0; i < Items().Count(); ++i)
        if (IsMeshedKind(Items().Item(i).kind)) Items().Item(i).SlowDraw() = slow ? 1 : 0;
    ObserverChanged();
}

void TPlotRWin::ToggleAvoidParametric() {
    scene_.avoidParametric = !scene_.avoidParametric;
    MarkChanged();
    // The change is always marked, but the picture is redrawn only when some item belongs to the
    // parametric family.
    for (int i = 0; i < Items().Count(); ++i)
        if (IsParametricFamily(Items().Item(i).kind)) {
            InvalidateBase();
            break;
        }
}

void TPlotRWin::ToggleAxes() {
    TPlotQWin::ToggleAxes();
    FitScene();
}

void TPlotRWin::ClearDocument() {
    EndSpin();
    TPlotQWin::ClearDocument();
    // After the base clears the document, cubic mode is turned off and the box reset, before the
    // dialog shows the eye.
    scene_.cubicMode = false;
    BoxChanged(scene_);
    RefreshObserverDialog();
}

const platform::CommandTable& TPlotRWin::ClassCommands() {
    using W = TPlotRWin;
    // Both initial-value commands pass their id to the tools, which InitialValueTools makes on
    // first use.
    auto ivp = [](W& w, int id) { w.InitialValueTools().Command(id); };
    auto ivpEnabled = [](const W& w, int id) { return IvpTools::Enabled(w.Items(), id, true); };
    // Unknown ids fall through to TPlotQWin's table; entries with a fourth function report their
    // check state from `scene_`.
    static const platform::LayerCommands<W> table("TPlotRWin", &TPlotQWin::ClassCommands(), {
        {kCmdRotateRight, [](W& w, int) { RotateObserver(w.scene_, true), w.ObserverChanged(); }},
        {kCmdRotateLeft, [](W& w, int) { RotateObserver(w.scene_, false), w.ObserverChanged(); }},
        {kCmdElevateUp, [](W& w, int) { ElevateObserver(w.scene_, true), w.ObserverChanged(); }},
        {kCmdElevateDown, [](W& w, int) { ElevateObserver(w.scene_, false), w.ObserverChanged(); }},
        {kCmdObserverCloser, [](W& w, int) { MoveObserverCloser(w.scene_), w.ObserverChanged(); }},
        {kCmdObserverFarther, [](W& w, int) { MoveObserverFarther(w.scene_), w.ObserverChanged(); }},
        {kCmdObserverInfinity, [](W& w, int) { MoveObserverToInfinity(w.scene_), w.ObserverChanged(); }},
        {kCmdIsometric, [](W& w, int) {
             MakeIsometric(w.scene_);
             w.RefitView();
             w.ObserverChanged();
         }},
        {kCmdFit, [](W& w, int) { w.FitScene(); }},
        {kCmdCubic, [](W& w, int) { w.Toggle(&SceneView::cubicMode, true); }, nullptr,
         [](const W& w, int) { return w.scene_.cubicMode; }},
        {kCmdBox, [](W& w, int) { w.Toggle(&SceneView::boxVisible, false); }, nullptr,
         [](const W& w, int) { return w.scene_.boxVisible; }},
        {kCmdBoxCoords, [](W& w, int) { w.Toggle(&SceneView::boxCoordinates, false); }, nullptr,
         [](const W& w, int) { return w.scene_.boxCoordinates; }},
        {kCmdBoxDotted, [](W& w, int) { w.Toggle(&SceneView::boxDotted, false); }, nullptr,
         [](const W& w, int) { return w.scene_.boxDotted; }},
        {kCmdHideSegments, [](W& w, int) { w.Toggle(&SceneView::hiddenSegments, false); }, nullptr,
         [](const W& w, int) { return w.scene_.hiddenSegments; }},
        {kCmdAvoidParametric, platform::Call<&W::ToggleAvoidParametric>, nullptr,
         [](const W& w, int) { return w.scene_.avoidParametric; }},
        {kCmdAngle, platform::Call<&W::AngleCommand>},
        {kCmdSpin, platform::Call<&W::SpinCommand>},
        {kCmdSlides, platform::Call<&W::SlidesCommand>},
        {kCmdSightChecks, platform::Call<&W::SightChecksCommand>},
        {kCmdPlanarity, platform::Call<&W::PlanarityCommand>},
        {kCmdAllFast, [](W& w, int) { w.SetAllSlow(false); }},
        {kCmdAllSlow, [](W& w, int) { w.SetAllSlow(true); }},
        {{kCmdExplicitSurface, kCmdParametricSurface}, [](W& w, int id) { w.NewSurfaceCommand(id); }},
        {kCmdSphericalSurface, [](W& w, int id) { w.NewSurfaceCommand(id); }},
        {kCmdObserverDialog, platform::Call<&W::ObserverDialogCommand>},
        {kCmdAxisLengths, platform::Call<&W::AxisLengthsCommand>},
        {kCmdEndLabels, platform::Call<&W::ToggleEndLabels>, nullptr,
         [](const W& w, int) { return w.scene_.axisEndLabels; }},
        {kCmdSpaceField, [](W& w, int id) { w.NewSpaceOdeCommand(id); }},
        {kCmdSpaceRecursion, [](W& w, int id) { w.NewSpaceOdeCommand(id); }},
        // The initial-value dialogs, enabled while there are items they solve.
        {IvpTools::kCmdFieldTrajectory, ivp, ivpEnabled},
        {IvpTools::kCmdSequence, ivp, ivpEnabled},
    });
    return table;
}

}  // namespace zv
