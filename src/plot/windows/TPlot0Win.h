#pragma once
// The mouse layer of the graph windows: mouse modes, tolerances, library
// and printing options. It holds the trajectory tolerances ("Tolerancias")
// and the stroboscope so far; the mouse modes arrive here.
#include "ode/TrajectoryRules.h"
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

private:
    // Asks for a tolerance or strobe value; true when a new one was taken.
    bool AskReal(int captionString, int promptString, Real low, Real& value);
    void Toggle(bool& flag);
    void Changed();

    TrajectorySettings trajectories_;
};

}  // namespace zv
