#pragma once
// Draws the equation labels of a plot window over its picture, the way
// window-anchored free texts are drawn: each shown label in its item's
// colour and its own font, its corner given relative to the view centre.
#include <vector>

#include "layers/WorldMap.h"
#include "platform/DC.h"
#include "plot2d/EquationLabel.h"

namespace zv {

// Draws every shown label whose corner lies on the picture and stores the
// far corner of its box (right x, bottom y, absolute) as measured now.
void DrawEquationLabels(platform::DC& dc, const WorldMap& map, std::vector<EquationLabel>& labels);

// The font record a label keeps, as the device context wants it.
platform::LogFont LabelFont(const EquationLabel& label);

}  // namespace zv
