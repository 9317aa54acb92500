#pragma once
// The mouse layer of the graph windows: mouse modes, tolerances, library
// and printing options. It holds the trajectory tolerances ("Tolerancias"),
// the stroboscope, and the mouse mode with the reduced mouse table the
// graph windows without one of their own use (box zoom, recentring, the
// coordinate read-out, and the routes to texts and pictures), plus what
// every plane window does with the wheel and a panning drag.
#include <span>

#include "ode/TrajectoryRules.h"
#include "plot/MouseGeometry.h"
#include "plot/windows/MouseTable.h"
#include "plot/windows/TPlotWin.h"

namespace zv {

class TPlot0Win : public TPlotWin {
public:
    static constexpr int kCmdZeroVector = 732;     // "Vectores cero ..."
    static constexpr int kCmdClosedCurve = 733;    // "Curva cerrada ..."
    static constexpr int kCmdAbruptAngles = 734;   // "Angulos Abruptos"
    static constexpr int kCmdInfiniteSlopes = 790; // "Pendientes Infinitas"
    static constexpr int kCmdStroboscope = 727;    // "Estroboscopio"
    static constexpr int kCmdStrobeInterval = 728; // "Intervalo ..."
    static constexpr int kCmdStrobeSize = 737;     // "Tamaño Punto ..."

    TPlot0Win(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlotWin(launch, kind, parent) {}

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    TrajectorySettings& TrajectoryOptions() { return trajectories_; }
    const TrajectorySettings* Trajectories() const override { return &trajectories_; }

    // ---- mouse modes (TPlot0WinMouse.cpp) ----
    int16_t MouseMode() const { return mouseMode_; }
    // As the mode commands do: the same mode does nothing; otherwise the
    // mode is kept, the menu checks and the cursor follow it.
    void SetMouseMode(int16_t mode);
    Real RecentreFactor() const { return recentreFactor_; }
    void SetRecentreFactor(Real factor) { recentreFactor_ = RepairedRecentreFactor(factor); }
    // Whether a click in the trajectory mode has a dialog to go to.
    virtual bool TrajectoryClicksPossible() const { return false; }
    // A click in the trajectory mode: a trajectory of the open initial-value
    // dialog from the point, watched step by step or drawn. A window
    // without such dialogs does nothing.
    virtual void TrajectoryClickAt(platform::Point /*at*/, bool /*watch*/) {}

protected:
    // The layer's mouse table answers a press; false when nothing did.
    virtual bool DispatchMouse(platform::MouseButton button, platform::Point at);
    // The mode changed (after it was stored).
    virtual void MouseModeChanged(int16_t /*old*/) {}
    // Whether the picture is a plane the wheel zooms and a drag pans (not a
    // projection of space or a stereogram).
    virtual bool PlaneView() const { return Kind() != WindowKind::Plot3 && Kind() != WindowKind::Stereogram; }
    // Before the mouse changes the view: what depends on the old view goes.
    virtual void BeforeMouseViewChange() {}

    // The actions of the tables.
    void BoxZoomAt(platform::Point at);
    void RecentreByFactorAt(platform::Point at);
    void RecentreAt(platform::Point at);
    void ReadoutAt(platform::Point at);
    void DragAt(platform::Point at);
    void TextAt(platform::Point at);
    void EvaluatedTextAt(platform::Point at);
    void PictureAt(platform::Point at);
    void WatchTrajectoryAt(platform::Point at) { TrajectoryClickAt(at, true); }
    void DrawTrajectoryAt(platform::Point at) { TrajectoryClickAt(at, false); }
    // Shows the read-out of the press point until the left button is
    // released; false when Escape cancelled it.
    bool ShowReadout(platform::Point at, WorldPoint& world);

    void OnMouseDown(const platform::MouseEvent& e) override;
    void OnMouseWheel(const platform::MouseEvent& e, int steps) override;
    void OnKeyDown(int key, unsigned modifiers) override;
    void SetupWindow() override;
    void PackSlots(SlotArrays& slots) const override;
    void UnpackSlots(const SlotArrays& slots) override;

private:
    static std::span<const MouseRow<TPlot0Win>> ReducedMouseTable();
    void PanDrag(platform::Point press);
    void ShowModeCursor();

    // Asks for a tolerance or strobe value; true when a new one was taken.
    bool AskReal(int captionString, int promptString, Real low, Real& value);
    void Toggle(bool& flag);
    void Changed();

    TrajectorySettings trajectories_;
    int16_t mouseMode_ = mouse::kCoordinates;
    Real recentreFactor_ = mouse::kDefaultRecentreFactor;
};

}  // namespace zv
