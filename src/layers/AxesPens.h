#pragma once
// Which pens the axes and the grid are drawn with: widths for the screen or
// the printer, dotted grid lines, black axes on a black-and-white print,
// and a grid that never vanishes into the background.
#include <cstdint>

#include "layers/AxesSettings.h"

namespace zv {

struct PenChoice {
    int32_t width = 1;
    bool dotted = false;
    bool black = false;  // black instead of the role's colour
};

struct AxesPens {
    PenChoice axis;
    PenChoice grid;        // every grid line on the screen; unlabelled lines on paper
    PenChoice gridStrong;  // labelled grid lines on paper
};

// resolutionFactor multiplies every width when printing or exporting at the
// highest resolution (1 otherwise).
AxesPens ChooseAxesPens(const AxesSettings& s, bool printing, bool colourPrint, int32_t resolutionFactor);

// The colour-table index the grid is drawn with: a grid coloured like the
// background is drawn black (index 0) instead.
int16_t GridColourIndex(int16_t gridIndex, int16_t backgroundIndex);

}  // namespace zv
