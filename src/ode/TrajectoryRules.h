#pragma once
// The window's trajectory settings (the "Tolerancias" menu and the
// differential-equation options), how a computation ended, and the settings
// turned into world units for one view.
#include <cstdint>

#include "base/Real.h"

namespace zv {

// As the user enters them: tolerances in pixels.
struct TrajectorySettings {
    Real zeroVectorPx = 0.1L;   // "tolerancia vector-cero"
    Real closedCurvePx = 0.7L;  // "tolerancia de curva cerrada"
    Real minClosingPx = 5;      // arc length travelled before the closing test applies
    bool abruptAngles = true;   // "Angulos abruptos"
    bool infiniteSlopes = true; // "Pendientes Infinitas"
    bool stroboscope = false;   // "Estroboscopio"
    Real strobeInterval = 1;    // time between strobe points, at least 1e-13
    int16_t strobeSize = 3;     // size of a strobe point
    int32_t watchDelay = 400;   // "retraso": the pause after each step of a watched trajectory
};

// The settings for one view: a pixel is the horizontal pixel size, and the
// base arc-length step of dx/dt trajectories is one pixel.
struct TrajectoryTolerances {
    Real baseStep = 0;
    Real zeroVector = 0;
    Real closedCurve = 0;
    Real minClosing = 0;
    bool abruptAngles = true;
    bool infiniteSlopes = true;
};

TrajectoryTolerances TolerancesFor(const TrajectorySettings& settings, Real pixelSize);

// Why a trajectory, a dy/dx solution or a traced component ended.
enum class TrajectoryEnd : uint8_t {
    None,           // still running
    Duration,       // t reached its end
    ZeroVector,     // the field became shorter than the zero-vector tolerance
    Closed,         // returned to its start
    AbruptAngle,    // two successive field vectors made an obtuse angle
    InfiniteSlope,  // the slope jumped through infinity
    WindowLimit,    // left the view with "límite de ventana" set
    Restriction,    // left the region 0 < r
    Undefined,      // the field or the slope had no value
    LeftView,       // a dy/dx solution left the view sideways
    StepCount,      // a dy/dx solution made its number of steps
    StopKey,        // the user pressed the stop key
    StepLimit,      // a computation that reads no keys made its largest number of steps
};

// A computation that cannot be stopped by a key ends after this many steps.
inline constexpr int64_t kUnpolledStepLimit = 1'000'000;

}  // namespace zv
