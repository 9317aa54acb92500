#pragma once
// The entries of the defaults file's slot arrays that keep the axes, the
// grid, their pen widths and the view's zoom and pan settings, with the
// repairs applied to values read back from a file.
#include <cstdint>

#include "base/Real.h"
#include "layers/AxesSettings.h"
#include "layers/SlotArrays.h"

namespace zv {

struct AxesPenSlots {
    int32_t axisScreen = 1;
    int32_t axisPrinter = 2;
    int32_t gridScreen = 1;
    int32_t gridPrinter = 2;
    friend bool operator==(const AxesPenSlots&, const AxesPenSlots&) = default;
};

struct ViewSlots {
    bool cornersMode = false;
    Real zoomFactor = 1.01L;
    Real panFraction = 0.01L;
    friend bool operator==(const ViewSlots&, const ViewSlots&) = default;
};

void PackAxesSlots(const AxesSettings& axes, const AxesPenSlots& pens, const ViewSlots& view, SlotArrays& slots);
// Every value outside what the dialogs accept takes its built-in default;
// the origin mark is read only when B[10] says it was written. A zoom
// factor or pan fraction below 1e-16 is left for the view to replace.
void UnpackAxesSlots(const SlotArrays& slots, AxesSettings& axes, AxesPenSlots& pens, ViewSlots& view);

}  // namespace zv
