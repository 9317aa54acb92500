/*
 * Brings an AxesSettings read from a file back into accepted ranges. Each out-of-range or
 * non-finite field takes the value a default-constructed AxesSettings or AxisTicks holds. The
 * exceptions are the printer pens, which fall back to 1, and the notice, which falls back to None.
 * A non-finite range bound does not reset the bounds; it switches rangeLimits off instead.
 */
#include "layers/AxesSettings.h"

#include <cmath>

namespace zv {
namespace {

// The bounds are long, so one template checks both uint8_t and int16_t fields. A value outside lo
// to hi, both inclusive, takes the fallback.
template <typename T>
void KeepWithin(T& v, long lo, long hi, T fallback) {
    if (v < lo || v > hi) v = fallback;
}

void RepairAxis(AxisTicks& a) {
    const AxisTicks d;
    // Ticks lie at origin + k * interval, so a non-finite, zero, negative or tiny interval falls
    // back to the default of 1.
    if (!std::isfinite(a.interval) || a.interval <= kEps) a.interval = d.interval;
    if (!std::isfinite(a.origin)) a.origin = d.origin;
    KeepWithin<int16_t>(a.decimals, 0, 19, d.decimals);
    KeepWithin<int16_t>(a.frequency, 1, 98, d.frequency);
}

}  // namespace

void RepairAxesSettings(AxesSettings& s) {
    const AxesSettings d;
    // The kind is read as its raw int16_t because a file can hold any number there; only 0 to 4
    // name an AxesKind.
    const int16_t kind = static_cast<int16_t>(s.kind);
    if (kind < 0 || kind > 4) s.kind = d.kind;
    RepairAxis(s.x);
    RepairAxis(s.y);
    KeepWithin<uint8_t>(s.piChar, 32, 255, d.piChar);
    KeepWithin<uint8_t>(s.suffixChar, 33, 255, d.suffixChar);
    KeepWithin<uint8_t>(s.minusChar, 32, 255, d.minusChar);
    KeepWithin<int16_t>(s.polarSectors, 4, 100, d.polarSectors);
    // Grid dots go up to the square of this; a thousand per axis is plenty.
    KeepWithin<int16_t>(s.maxTicks, 1, 1000, d.maxTicks);
    KeepWithin<int16_t>(s.tickSize, 0, 32767, d.tickSize);
    KeepWithin<int16_t>(s.tickSize07, 0, 32767, d.tickSize07);
    KeepWithin<int16_t>(s.arrowSize, 0, 32767, d.arrowSize);
    KeepWithin<int16_t>(s.axisPenScreen, 0, 32767, d.axisPenScreen);
    KeepWithin<int16_t>(s.gridPenScreen, 0, 32767, d.gridPenScreen);
    KeepWithin<int16_t>(s.axisPenPrinter, 1, 32767, 1);
    KeepWithin<int16_t>(s.gridPenPrinter, 1, 32767, 1);
    // A growth of 1 or less would never bring the tick count down.
    if (!std::isfinite(s.growth) || s.growth <= 1) s.growth = d.growth;
    if (!std::isfinite(s.shrink) || s.shrink <= 0) s.shrink = d.shrink;
    const int16_t notice = static_cast<int16_t>(s.notice);
    if (notice < 0 || notice > 2) s.notice = NoticeState::None;
    // The bounds themselves are kept: with rangeXHi infinite, all four stay as read and only the
    // limits are turned off.
    for (Real* r : {&s.rangeXLo, &s.rangeXHi, &s.rangeYLo, &s.rangeYHi})
        if (!std::isfinite(*r)) s.rangeLimits = false;
}

}  // namespace zv
