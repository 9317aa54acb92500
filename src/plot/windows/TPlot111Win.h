#pragma once
// The last layer common to 2D and 3D windows: the time windows of the
// window's differential equations (commands 630-633), one slot per type,
// and what those windows read of their owner to integrate as it does.
#include <array>

#include "ode/FieldDrawer.h"
#include "ode/ItemFields.h"
#include "plot/windows/TPlot11Win.h"
#include "plot/windows/TimeWindowLink.h"

namespace zv {

class TPlot111Win : public TPlot11Win {
public:
    static constexpr int kCmdFirstTimeWindow = 630;  // 630 + type

    TPlot111Win(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlot11Win(launch, kind, parent) {}

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // 3 for windows that show space, else 2.
    int Dimension() const { return ShowsSpace() ? 3 : 2; }

    // ---- time windows ----
    // The window of the type, made on first use, shown again and brought to
    // the top; null when the type does not exist here or none can be made.
    TimeWindowLink* OpenTimeWindow(int type);
    // The window of the type once made (hidden ones included), else null.
    TimeWindowLink* TimeWindow(int type) const;
    // The hooks of the trajectory driver: every open time window redraws in
    // full, shows a new record, or draws the latest watched steps.
    void RedrawTimeWindows();
    void ShowNewTrajectory(int item, int record);
    void DrawTimeSteps(std::span<const TimedPoint> path, const CurvePen& pen);

    // A time window integrates with the room this window gives an item's
    // trajectories (TrajectoryRoomOf) and its tolerances (TrajectoryValues).
    // Where a trajectory being computed shows on this window: its room, and
    // each point placed in the map's world (in space, projected).
    virtual TrajectoryView TrajectoryViewOf(const PlotItem& item) const { return PlaneTrajectoryView(item, Map()); }
    // What a new time window takes its vertical range from: the view (with
    // z 0) in the plane, the scene box in space.
    virtual void TimeRangeExtent(Vec3& lo, Vec3& hi) const;

    // Items changed: the time windows show them again.
    void ItemListChanged() override;

protected:
    // A parameter moved: the time windows follow it too.
    void RedrawWhole() override;

private:
    std::array<TimeWindowLink*, 4> timeWindows_{};  // owned by the platform as windows owned by this one
};

}  // namespace zv
