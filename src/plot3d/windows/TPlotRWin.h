#pragma once
// The 3D view layer: the observer and the projection of space onto the
// window's plane, the scene box, the surfaces drawn fast (quadrilaterals far
// to near) or slow (grid lines with hidden points left out), the axes and the
// box, the observer commands (arrow keys, closer, farther, infinitely far,
// isometric, cubic) and the 3D settings of documents and defaults files.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "plot3d/SceneView.h"
#include "plot3d/windows/TPlotQWin.h"

namespace zv {

class IvpTools;
class SceneProjection;
class SightTester;
class TObsDlg;

class TPlotRWin : public TPlotQWin {
public:
    static constexpr int kCmdCubic = 700;
    static constexpr int kCmdBox = 773;
    static constexpr int kCmdBoxCoords = 775;
    static constexpr int kCmdHideSegments = 776;
    static constexpr int kCmdBoxDotted = 794;
    static constexpr int kCmdFit = 764;
    static constexpr int kCmdAvoidParametric = 788;
    static constexpr int kCmdAllFast = 826;
    static constexpr int kCmdAllSlow = 827;
    static constexpr int kCmdObserverCloser = 982;
    static constexpr int kCmdObserverFarther = 983;
    static constexpr int kCmdRotateRight = 984;
    static constexpr int kCmdRotateLeft = 985;
    static constexpr int kCmdObserverInfinity = 986;
    static constexpr int kCmdElevateUp = 987;
    static constexpr int kCmdElevateDown = 988;
    static constexpr int kCmdIsometric = 990;
    static constexpr int kCmdAngle = 989;
    static constexpr int kCmdSlides = 748;
    static constexpr int kCmdSightChecks = 759;
    static constexpr int kCmdPlanarity = 763;
    static constexpr int kCmdExplicitSurface = 1001;
    static constexpr int kCmdCylindricalSurface = 1002;
    static constexpr int kCmdParametricSurface = 1003;
    static constexpr int kCmdSphericalSurface = 1016;

    TPlotRWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TPlotRWin() override;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    const SceneView& Scene() const { return scene_; }
    SceneView& SceneRef() { return scene_; }

    // A new surface of the kind with its defaults, changed by `edit` (when
    // given) before it is compiled, built, fitted and drawn. The parse error
    // of its formulas (the item then goes again), 4 when the inventory is
    // full, 17 for divisions beyond the node limit.
    ErrorCode AddSurface(int16_t kind, const std::function<void(PlotItem&)>& edit, int& index);
    // The item's formulas or settings changed: compiled, meshed, the box
    // recomputed, the window refitted and redrawn.
    ErrorCode SurfaceChanged(int index);
    // The surface's equation dialog; on OK the item is built again and the
    // window refitted. False when cancelled (or for a kind without one).
    bool EditItem(int index) override;
    // "Llenar ventana": the scene box recomputed and the view fitted to it.
    void FitScene();
    // A change of the observer: the picture is drawn again.
    void ObserverChanged();

    // ---- differential equations and recursions in space (TPlotRWinOde.cpp) ----
    static constexpr int kCmdSpaceField = 1010;
    static constexpr int kCmdSpaceRecursion = 1012;
    // Their trajectories run in the item's box, or in the scene box widened.
    TrajectoryRoom TrajectoryRoomOf(const PlotItem& item) const override;
    // A trajectory being computed shows projected, as the window draws it.
    TrajectoryView TrajectoryViewOf(const PlotItem& item) const override;
    void TimeRangeExtent(Vec3& lo, Vec3& hi) const override;
    // The initial-value dialogs of space ("dy/dt trayectoria", "Sucesion"),
    // made on first use.
    IvpTools& InitialValueTools();
    bool TrajectoryClicksPossible() const override;
    // Items changed: the initial-value dialogs list them again.
    void ItemListChanged() override;

    // ---- the z-axis spin (Ctrl+T) ----
    static constexpr int kCmdSpin = 725;
    static constexpr int kSpinTimer = 603;
    // The slides prepared (0 when no spin plays) and the one shown (-1).
    int SpinSlides() const;
    int SpinShown() const;
    // What the timer and the keys do while a spin plays: the next slide;
    // S ends it, Space turns back, L slows and R speeds it up.
    void SpinStep();
    void SpinKey(int key);
    // The tests step the spin themselves: no timer runs.
    void DriveSpinByHand(bool byHand) { spinByHand_ = byHand; }

protected:
    void SetupWindow() override;
    void DrawBase(platform::DC& dc) override;
    const ItemProjection* Projection() const override;
    const DrawerRegistry& Drawers() const override;
    void PackSlots(SlotArrays& slots) const override;
    void UnpackSlots(const SlotArrays& slots) override;
    void StoreKindSettings(DocumentState& doc) const override;
    void TakeKindSettings(const DocumentState& doc) override;
    void AfterDocumentLoaded() override;
    void ClearDocument() override;
    void ToggleAxes() override;
    void OnPaint(platform::DC& dc) override;
    // The meshes follow the parameters A-W and @ they were built with.
    void LayoutBase() override;
    void UserFunctionsChanged() override;
    void OnTimer(int id) override;
    void OnKeyDown(int key, unsigned modifiers) override;

private:
    struct Spin;
    // The new item of a command 1010 or 1012 through its dialog; its
    // dialog again for an existing one (false when cancelled).
    void NewSpaceOdeCommand(int id);
    bool EditSpaceOde(int index);
    void SpinCommand();
    void EndSpin();
    int SpinTimerMs() const;
    void NewSurfaceCommand(int id);
    void Toggle(bool SceneView::*flag, bool refit);
    void SetAllSlow(bool slow);
    void ToggleAvoidParametric();
    // The one-line inputs: false when cancelled.
    bool AskInput(int caption, int prompt, std::string& text);
    // A whole number typed as a formula, within [low, high] (else `outside`);
    // 12 when cancelled.
    ErrorCode AskWhole(int caption, int prompt, int32_t low, int32_t high, ErrorCode outside, int32_t& value);
    void AngleCommand();
    void SlidesCommand();
    void SightChecksCommand();
    void PlanarityCommand();
    // Builds one item's mesh as a new or edited item: its box from its
    // points, then (with the axes shown) widened to hold the origin.
    ErrorCode BuildItem(int index);

    SceneView scene_ = MakeSceneView();
    std::unique_ptr<SceneProjection> projection_;
    int32_t boxPenScreen_ = 1;
    std::unique_ptr<Spin> spin_;
    // The parameter values the meshes were last built with.
    std::array<Complex, 24> meshParameters_{};
    // Every meshed item built again from its formulas; the boxes stay.
    void RebuildMeshes();
    bool spinByHand_ = false;

    // ---- the observer dialog, the axis lengths and labels, the item box, the mouse ----
public:
    static constexpr int kCmdObserverDialog = 981;
    static constexpr int kCmdAxisLengths = 830;
    static constexpr int kCmdEndLabels = 116;
    // Made hidden with the window; command 981 shows it.
    TObsDlg* ObserverDialog() const { return observerDialog_.get(); }
    // The observer dialog's "aplicar": 115 too close, 118 too far, 1 for an
    // eye that is no number; else the eye taken, the window refitted and
    // drawn again.
    ErrorCode ApplyObserver(const Vec3& eye);
    // The inventory's "caja" in a 3D window: the item box dialog; on a
    // change the item is built again and the window refitted.
    void DefineWeb(int index) override;

protected:
    bool DispatchMouse(platform::MouseButton button, platform::Point at) override;
    // The wheel zooms the picture as the zoom commands do.
    void OnMouseWheel(const platform::MouseEvent& e, int steps) override;
    // A click of the trajectory mode at the space point under it (left:
    // watched, right: drawn); false when no initial-value dialog takes it.
    virtual bool TrajectoryFromClick(const Vec3& start, bool watched);
    void OnDestroy() override;

private:
    void ObserverDialogCommand();
    void AxisLengthsCommand();
    void ToggleEndLabels();
    void RefitView();
    // The open observer dialog shows the eye as it is now.
    void RefreshObserverDialog();
    void WatchedTrajectoryAt(platform::Point at);
    void DrawnTrajectoryAt(platform::Point at);
    std::unique_ptr<TObsDlg> observerDialog_;
    std::unique_ptr<IvpTools> ivp_;
};

}  // namespace zv
