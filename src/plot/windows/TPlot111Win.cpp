/*
 * Keeps up to four time windows per plot window, one slot per type, each made on first use through
 * a process-wide factory that can be replaced and whose absence disables the time-window commands.
 * The factory receives a callback that empties the window's slot. The redraw, trajectory and step
 * hooks go to every slot holding a window that is not closed, and the whole-window redraw and
 * item-list change reach them after the base layer has handled them.
 */
#include "plot/windows/TPlot111Win.h"

#include "platform/CommandTable.h"

namespace zv {
namespace {

// A function-local static is built on its first call, so setting the factory works whenever it
// happens.
TimeWindowFactory& Factory() {
    static TimeWindowFactory factory;
    return factory;
}

}  // namespace

void SetTimeWindowFactory(TimeWindowFactory factory) { Factory() = std::move(factory); }
const TimeWindowFactory& CurrentTimeWindowFactory() { return Factory(); }

TimeWindowLink* TPlot111Win::OpenTimeWindow(int type) {
    // Type 3 (every component in space) exists only in space.
    if (type < 0 || type > Dimension()) return nullptr;
    // The check above limits the type to 0..3, so k always falls inside the four slots.
    const std::size_t k = static_cast<std::size_t>(type);
    if (!timeWindows_[k]) {
        if (!Factory()) return nullptr;
        // The callback clears this slot when called, so a later open builds a new window instead
        // of reusing the old pointer.
        timeWindows_[k] = Factory()(*this, type, [this, k] { timeWindows_[k] = nullptr; });
        if (!timeWindows_[k]) return nullptr;
    }
    // Runs for a new window and an existing one alike.
    timeWindows_[k]->Reopen();
    return timeWindows_[k];
}

TimeWindowLink* TPlot111Win::TimeWindow(int type) const {
    // Bounds come from the array, not Dimension: type 3 on a plane window passes, but its slot is
    // never filled and stays null.
    return type >= 0 && type < static_cast<int>(timeWindows_.size()) ? timeWindows_[static_cast<std::size_t>(type)]
                                                                      : nullptr;
}

void TPlot111Win::RedrawTimeWindows() {
    for (TimeWindowLink* w : timeWindows_)
        if (w && !w->IsClosed()) w->RedrawFull();
}

void TPlot111Win::ShowNewTrajectory(int item, int record) {
    for (TimeWindowLink* w : timeWindows_)
        if (w && !w->IsClosed()) w->ShowTrajectory(item, record);
}

void TPlot111Win::DrawTimeSteps(std::span<const TimedPoint> path, const CurvePen& pen) {
    // A single point makes no step, so paths shorter than two are skipped.
    if (path.size() < 2) return;
    for (TimeWindowLink* w : timeWindows_)
        if (w && !w->IsClosed()) w->DrawSteps(path, pen);
}

void TPlot111Win::TimeRangeExtent(Vec3& lo, Vec3& hi) const {
    const ViewRect& v = Map().View();
    lo = {v.xMin, v.yMin, 0};
    hi = {v.xMax, v.yMax, 0};
}

void TPlot111Win::RedrawWhole() {
    // The base picture is redrawn before the time windows follow the new parameter.
    TPlot11Win::RedrawWhole();
    RedrawTimeWindows();
}

void TPlot111Win::ItemListChanged() {
    TPlot11Win::ItemListChanged();
    RedrawTimeWindows();
}

const platform::CommandTable& TPlot111Win::ClassCommands() {
    using W = TPlot111Win;
    // Each command id opens type id − 630; the enabler needs a factory and a type no larger than
    // Dimension, so type 3 stays disabled on a plane window.
    static const platform::LayerCommands<W> table("TPlot111Win", &TPlot11Win::ClassCommands(), {
        {{kCmdFirstTimeWindow, kCmdFirstTimeWindow + 3}, [](W& w, int id) { w.OpenTimeWindow(id - kCmdFirstTimeWindow); },
         [](const W& w, int id) { return Factory() && id - kCmdFirstTimeWindow <= w.Dimension(); }},
    });
    return table;
}

}  // namespace zv
