/*
 * Draws the trajectories of a visible vector-field item in a time window, each chosen component
 * plotted against t. Records are traced newest first, each with one RunBuilder per shown component
 * using the record's own pen; leaving the loop body destroys the builders, which flushes their
 * last runs. With the stroboscope on, only points at least one interval apart in t become dots.
 */
#include "ode/TimeCurves.h"

#include <cmath>
#include <memory>

#include "ode/RunBuilder.h"
#include "ode/TrajectoryRecords.h"

namespace zv {
namespace {

// Member pointers, so one index selects x, y or z.
Real Vec3::*const kAxes[3] = {&Vec3::x, &Vec3::y, &Vec3::z};

}  // namespace

std::array<bool, 3> TimeComponents(int type, int dimension) {
    const bool space = dimension >= 3;
    // Type 2 in the plane and 3 in space means all components. In space, type 2 shows z alone.
    if (type == (space ? 3 : 2)) return {true, true, space};
    // Any other type shows nothing.
    if (type < 0 || type > 2) return {false, false, false};
    std::array<bool, 3> shown{false, false, false};
    shown[static_cast<std::size_t>(type)] = true;
    return shown;
}

bool ShowsInTimeWindow(const PlotItem& item) { return item.visible && (item.kind == 210 || item.kind == 310); }

void TimeWindowRange(int type, int dimension, const Vec3& lo, const Vec3& hi, Real& low, Real& high) {
    const std::array<bool, 3> shown = TimeComponents(type, dimension);
    low = kLimits.pinf;
    high = -kLimits.pinf;
    for (std::size_t a = 0; a < 3; ++a) {
        if (!shown[a]) continue;
        low = std::fmin(low, lo.*kAxes[a]);
        high = std::fmax(high, hi.*kAxes[a]);
    }
    // With nothing shown, or all shown ranges a single value, the range falls back to -1..1.
    if (!(high > low)) {
        low = -1;
        high = 1;
    }
}

CurveDrawing DrawTimeCurves(const PlotItem& item, FormulaTranslator& ft, const TimeIntegration& how,
                            const std::array<bool, 3>& components, const WorldMap& map,
                            const CurveOptions& options, const StopPoll& poll, int onlyRecord) {
    CurveDrawing out;
    out.pen = ItemPen(item, options);
    if (!ShowsInTimeWindow(item)) return out;
    const TrajectorySettings& s = how.settings;
    if (s.stroboscope) out.dotRadius = MarkerRadiusPx(s.strobeSize, options.deviceWidthPx, options.resolutionFactor);
    const StopPoll none;
    const StopPoll& polled = options.pollKeys ? poll : none;
    const int count = static_cast<int>(item.attachments.size());
    for (auto it = item.attachments.rbegin(); it != item.attachments.rend() && out.stoppedBy == 0; ++it) {
        // The index counts from the first attachment, while the loop runs from the last.
        if (onlyRecord >= 0 && count - 1 - static_cast<int>(it - item.attachments.rbegin()) != onlyRecord) continue;
        std::array<std::unique_ptr<RunBuilder>, 3> runs;
        for (std::size_t a = 0; a < 3; ++a)
            if (components[a]) runs[a] = std::make_unique<RunBuilder>(map, out, TrajectoryPen(*it, options));
        // The floor of 1e-13 keeps a zero interval from advancing nextStrobe forever.
        const Real interval = std::fmax(std::fabs(s.strobeInterval), 1e-13L);
        const Real sign = it->tEnd < it->tStart ? -1 : 1;
        Real nextStrobe = it->tStart;
        const TrajectoryResult r = TraceFieldRecord(item, *it, ft, how.room, how.tolerances, polled,
                                                    [&](Real t, const Vec3& p) {
            if (s.stroboscope) {
                // Example: start 0, interval 0.5: t = 0 dots and moves the next strobe to 0.5, t =
                // 0.3 is skipped, t = 0.6 dots and moves it to 1.0.
                if (sign * (t - nextStrobe) < 0) return;
                while (sign * (t - nextStrobe) >= 0) nextStrobe += sign * interval;
            }
            for (std::size_t a = 0; a < 3; ++a) {
                if (!runs[a]) continue;
                const WorldPoint w{t, p.*kAxes[a]};
                if (!s.stroboscope) runs[a]->Add(w.x, w.y);
                else if (map.Contains(w)) out.dots.push_back(map.ToPixel(w));
            }
        });
        // A stop key ends this record and, through stoppedBy, the loop over the remaining ones.
        if (r.end == TrajectoryEnd::StopKey) out.stoppedBy = r.key;
    }
    return out;
}

}  // namespace zv
