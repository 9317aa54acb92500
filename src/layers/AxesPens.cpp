/*
 * Picks the pens for the axes and the grid from the settings, scaling each width by the resolution
 * factor, which is never taken below 1.
 */
#include "layers/AxesPens.h"

#include <algorithm>

namespace zv {

AxesPens ChooseAxesPens(const AxesSettings& s, bool printing, bool colourPrint, int32_t resolutionFactor) {
    const int32_t k = std::max(resolutionFactor, 1);
    const bool dotted = (s.gridFlags & gridflag::kDotted) != 0;
    AxesPens p;
    p.axis = {(printing ? s.axisPenPrinter : s.axisPenScreen) * k, false, printing && !colourPrint};
    p.grid = {s.gridPenScreen * k, dotted, false};
    // On screen the labelled grid lines reuse the plain grid pen; only paper gets a separate
    // printer width.
    p.gridStrong = printing ? PenChoice{s.gridPenPrinter * k, dotted, false} : p.grid;
    return p;
}

int16_t GridColourIndex(int16_t gridIndex, int16_t backgroundIndex) {
    return gridIndex == backgroundIndex ? int16_t{0} : gridIndex;
}

}  // namespace zv
