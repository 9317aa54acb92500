/*
 * Maps the axes settings, pen widths and view settings to and from fixed entries of the B, C and E
 * slot arrays. Pack writes every value without checks. Unpack reads the values back, replacing
 * out-of-range ones with defaults. It then runs RepairAxesSettings, so the settings fields that do
 * not come from slots are also brought into range. Pack and Unpack must agree on every index and
 * on the pan offset.
 */
#include "layers/AxesSlots.h"

namespace zv {
namespace {

// Pack writes this marker to B[10] so that Unpack can tell whether B[11] holds an origin-mark
// flag.
constexpr int32_t kOriginMarkPresent = 32000;
// The pan fraction is stored less this amount.
constexpr Real kPanOffset = 0.05L;

int32_t Flag(bool on) { return on ? 1 : 0; }
bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
int32_t Positive(int32_t v, int32_t fallback) { return v > 0 ? v : fallback; }

}  // namespace

void PackAxesSlots(const AxesSettings& s, const AxesPenSlots& pens, const ViewSlots& view, SlotArrays& slots) {
    slots.B[1] = pens.axisPrinter;
    slots.B[4] = Flag(s.x.piLabels);
    slots.B[5] = Flag(s.y.piLabels);
    slots.B[7] = Flag(s.longMinus);
    slots.B[8] = s.minusChar;
    slots.B[10] = kOriginMarkPresent;
    slots.B[11] = Flag(s.originMark);
    slots.B[12] = Flag(s.arrows);
    slots.B[13] = Flag(s.axisNamesShown);
    slots.B[14] = Flag(s.gridDots);
    slots.B[16] = s.tickSize;
    slots.B[18] = s.x.decimals;
    slots.B[19] = s.y.decimals;
    slots.B[20] = s.gridFlags;
    slots.C[0] = s.labelFlags;
    slots.C[1] = s.x.frequency;
    slots.C[2] = s.y.frequency;
    slots.C[8] = pens.gridScreen;
    slots.C[9] = pens.gridPrinter;
    slots.C[12] = pens.axisScreen;
    slots.C[14] = s.piChar;
    slots.C[16] = Flag(view.cornersMode);
    slots.C[17] = Flag(s.solidArrows);
    slots.E[1] = view.zoomFactor;
    // The default pan fraction 0.01 is stored as -0.04; Unpack adds kPanOffset back.
    slots.E[7] = view.panFraction - kPanOffset;
}

void UnpackAxesSlots(const SlotArrays& slots, AxesSettings& s, AxesPenSlots& pens, ViewSlots& view) {
    // A zero or negative pen width falls back to 2 on the printer and 1 on the screen.
    pens.axisPrinter = Positive(slots.B[1], 2);
    pens.gridScreen = Positive(slots.C[8], 1);
    pens.gridPrinter = Positive(slots.C[9], 2);
    pens.axisScreen = Positive(slots.C[12], 1);

    s.x.piLabels = slots.B[4] != 0;
    s.y.piLabels = slots.B[5] != 0;
    s.longMinus = slots.B[7] != 0;
    s.minusChar = static_cast<uint8_t>(InRange(slots.B[8], 33, 255) ? slots.B[8] : 150);
    // If B[10] holds anything other than the marker, originMark keeps the value it had before the
    // call.
    if (slots.B[10] == kOriginMarkPresent) s.originMark = slots.B[11] != 0;
    s.arrows = slots.B[12] != 0;
    s.axisNamesShown = slots.B[13] != 0;
    s.gridDots = slots.B[14] != 0;
    s.tickSize = static_cast<int16_t>(InRange(slots.B[16], 1, 100) ? slots.B[16] : 10);
    // tickSize07 is not stored but derived with integer division: a tick size of 10 gives 7, and
    // 15 gives 105 / 10 = 10.
    s.tickSize07 = static_cast<int16_t>(s.tickSize * 7 / 10);
    // Decimals: a digit, plus 10 when the labels carry the suffix.
    if (InRange(slots.B[18], 0, 19)) s.x.decimals = static_cast<int16_t>(slots.B[18]);
    if (InRange(slots.B[19], 0, 19)) s.y.decimals = static_cast<int16_t>(slots.B[19]);
    s.gridFlags = static_cast<int16_t>(InRange(slots.B[20], 0, 127) ? slots.B[20] : 15);
    s.labelFlags = static_cast<int16_t>(InRange(slots.C[0], 0, 7) ? slots.C[0] : 0);
    s.x.frequency = static_cast<int16_t>(InRange(slots.C[1], 1, 20) ? slots.C[1] : 1);
    s.y.frequency = static_cast<int16_t>(InRange(slots.C[2], 1, 20) ? slots.C[2] : 1);
    // The character that stands for pi in the symbol set, "p".
    s.piChar = static_cast<uint8_t>(InRange(slots.C[14], 33, 255) ? slots.C[14] : 112);
    s.solidArrows = slots.C[17] != 0;
    // Runs last, so a value that passed the checks above still meets the limits RepairAxesSettings
    // keeps.
    RepairAxesSettings(s);

    view.cornersMode = slots.C[16] != 0;
    // Copied without checks.
    view.zoomFactor = slots.E[1];
    view.panFraction = slots.E[7] + kPanOffset;
}

}  // namespace zv
