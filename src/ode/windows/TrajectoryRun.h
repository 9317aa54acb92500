#pragma once
// A trajectory, solution or sequence shown on its window while it is
// computed. Drawn ("dibujar"), it goes over the items when the computation
// ends; watched ("mirar"), the screen follows it step by step, each step
// followed by the window's delay, with the field vector at the current
// point of a dx/dt trajectory in the plane, and the open time windows follow
// it too. In space the steps are projected as the window shows them, over
// the surfaces; the finished picture hides them again where they pass
// behind. The window stays responsive meanwhile and the stop key ends the
// computation.
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "ode/FieldDrawer.h"
#include "ode/ItemFields.h"
#include "ode/TrajectoryActions.h"
#include "plot/windows/TimeWindowLink.h"

namespace zv {

class TPlot111Win;

class TrajectoryRun final : public RecordWatcher {
public:
    // `item` must outlive the run; `delay` is the watched pause per step in
    // units of "retraso".
    TrajectoryRun(TPlot111Win& window, const PlotItem& item, bool watch, int32_t delay);
    ~TrajectoryRun() override;
    TrajectoryRun(const TrajectoryRun&) = delete;
    TrajectoryRun& operator=(const TrajectoryRun&) = delete;

    void Begin(const ItemAttachment& record) override;
    void Point(Real t, const Vec3& p) override;
    void Gap() override;

    // The poll the computation calls after each step: the stop key, and
    // while watching the pause and the screen.
    StopPoll Poll();
    // Draws what is left over the items.
    void Finish();

    // One unit of "retraso" is this long.
    static constexpr std::chrono::microseconds kDelayUnit{10};

private:
    int16_t AfterStep();
    void Show();
    void DrawFieldVector();
    void ShowTimeSteps();
    int16_t ReadStopKey();

    TPlot111Win& window_;
    const PlotItem& item_;
    bool watch_;
    TrajectoryView view_;
    std::chrono::microseconds pausePerStep_;
    CurveOptions options_;
    CurveDrawing drawing_;
    std::optional<RecordStrokes> strokes_;
    bool terms_;          // a recursion: each term a point
    bool timed_;          // a dx/dt trajectory, which time windows show
    bool strobe_ = false;
    CurvePen pen_;
    std::vector<TimedPoint> timePath_;  // watched steps the time windows have not shown yet
    std::optional<VectorFieldSystem> field_;
    bool hasPoint_ = false;
    Real t_ = 0;
    Vec3 point_;
    uint32_t calls_ = 0;
    std::chrono::microseconds owed_{0};
    std::chrono::steady_clock::time_point shown_;
};

}  // namespace zv
