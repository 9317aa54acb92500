#pragma once
// What a graph window knows of the time windows it owns: a window of its
// own kind that plots its trajectories against t. The windows themselves
// stand on the item layers and are made by the factory the program
// registers, so the item layers do not depend on them.
#include <functional>
#include <span>

#include "base/Real.h"
#include "plot/CurveDrawing.h"

namespace zv {

class TPlot111Win;

// A point of a trajectory at its time.
struct TimedPoint {
    Real t = 0;
    Vec3 p;
};

class TimeWindowLink {
public:
    virtual ~TimeWindowLink() = default;
    // Shown again (if "cerrar" hid it), marked for a full redraw, brought to the top.
    virtual void Reopen() = 0;
    // "Cerrar" hid it: the owner's hooks pass it by.
    virtual bool IsClosed() const = 0;
    // Drawn again in full at its next paint.
    virtual void RedrawFull() = 0;
    // A new trajectory record of the item: drawn into the picture now.
    virtual void ShowTrajectory(int item, int record) = 0;
    // The latest steps of a trajectory being watched, each point joined to
    // the next, in the record's pen.
    virtual void DrawSteps(std::span<const TimedPoint> path, const CurvePen& pen) = 0;
};

// Makes the time window of a type (0..3) for the owner; `gone` runs when the
// window is destroyed. Null when it cannot be made.
using TimeWindowFactory = std::function<TimeWindowLink*(TPlot111Win& owner, int type, std::function<void()> gone)>;

// The program's factory; without one the owners offer no time windows.
void SetTimeWindowFactory(TimeWindowFactory factory);
const TimeWindowFactory& CurrentTimeWindowFactory();

}  // namespace zv
