#include "layers/TickLayout.h"

#include <cmath>

namespace zv {
namespace {

// Enough for any view the map accepts with the default growth of 10: the
// ratio of the widest view to the smallest interval is about 1e4950.
constexpr int kMaxGrowthSteps = 20000;

struct AxisInput {
    AxisTicks& ticks;
    Real half;
    Real lo;
    Real hi;
    int16_t numbersBit;
};

// Returns false when the interval could not be brought down to the maximum
// number of ticks.
bool LimitTickCount(AxisInput a, const AxesSettings& s, bool& changed) {
    Real& interval = a.ticks.interval;
    Real n = 2 * a.half / interval;
    int steps = 0;
    while (n > s.maxTicks) {
        if (++steps > kMaxGrowthSteps) return false;
        interval *= s.growth;
        n /= s.growth;
        changed = true;
    }
    return true;
}

void ShrinkWideInterval(AxisInput a, const AxesSettings& s, bool& changed) {
    if (s.ticksShown && 2 * a.half < a.ticks.interval) {
        a.ticks.interval *= s.shrink;
        changed = true;
    }
}

// More decimals until a label step shows: up to four.
void WidenDecimals(AxisInput a, const AxesSettings& s) {
    const bool suffix = a.ticks.decimals >= 10;
    int16_t d = a.ticks.decimals % 10;
    Real t = std::pow(10.0L, -d);
    while (a.ticks.interval * a.ticks.frequency < t && d < 4 && (s.labelFlags & a.numbersBit)) {
        ++d;
        t /= 10;
    }
    a.ticks.decimals = static_cast<int16_t>(d + (suffix ? 10 : 0));
}

bool IndexRange(AxisInput a, TickRange& r) {
    const Real first = (a.lo - a.ticks.origin) / a.ticks.interval;
    const Real last = (a.hi - a.ticks.origin) / a.ticks.interval;
    const Real limit = kIntMax;
    if (!(std::fabs(first) < limit && std::fabs(last) < limit)) return false;
    r.first = static_cast<int32_t>(std::trunc(first));
    r.last = static_cast<int32_t>(std::trunc(last));
    return true;
}

}  // namespace

TickLayout LayOutTicks(AxesSettings& s, const ViewRect& view) {
    RepairAxesSettings(s);
    TickLayout out;
    AxisInput xs{s.x, view.halfWidth, view.xMin, view.xMax, labelflag::kNumbersOnX};
    AxisInput ys{s.y, view.halfHeight, view.yMin, view.yMax, labelflag::kNumbersOnY};

    bool changed = false;
    const bool counted = LimitTickCount(xs, s, changed) && LimitTickCount(ys, s, changed);
    ShrinkWideInterval(xs, s, changed);
    ShrinkWideInterval(ys, s, changed);
    WidenDecimals(xs, s);
    WidenDecimals(ys, s);

    out.intervalChanged = changed;
    // A notice already shown comes back; a window that never showed one
    // does not start now.
    if (changed && s.notice != NoticeState::None) s.notice = NoticeState::ToDraw;

    out.rangesValid = counted && IndexRange(xs, out.x) && IndexRange(ys, out.y);
    if (!out.rangesValid) {
        s.ticksShown = false;
        out.x = {};
        out.y = {};
    }
    return out;
}

}  // namespace zv
