#pragma once
// Where the ticks of a view go, worked out before every drawing of the axes.
// Too many ticks across the view make the window enlarge the interval, an
// interval wider than the view is shrunk once, and labels get enough
// decimals to tell neighbouring ticks apart; any such change of an interval
// raises the "interval changed" notice.
#include <cstdint>

#include "base/ErrorCodes.h"
#include "layers/AxesSettings.h"
#include "layers/WorldMap.h"

namespace zv {

// Tick indices k of one axis: ticks at origin + k * interval for
// first <= k <= last.
struct TickRange {
    int32_t first = 0;
    int32_t last = -1;
};

struct TickLayout {
    TickRange x;
    TickRange y;
    // False when the view is so far out that the indices overflow; ticks
    // are then switched off for the window and nothing index-based is drawn.
    bool rangesValid = false;
    bool intervalChanged = false;

    // kCambioIntervalo when an interval had to change, else kOk.
    ErrorCode Notice() const { return intervalChanged ? err::kCambioIntervalo : err::kOk; }
};

// Adjusts the intervals, decimals, notice and ticks-shown flag of s for the
// given view and returns the tick index ranges.
TickLayout LayOutTicks(AxesSettings& s, const ViewRect& view);

}  // namespace zv
