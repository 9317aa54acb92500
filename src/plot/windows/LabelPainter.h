#pragma once
// Draws the equation labels of a plot window over its picture, the way
// window-anchored free texts are drawn: each shown label in its item's
// colour and its own font, its corner given relative to the view centre.
// Measuring is a step of its own, so that drawing a copy at another
// resolution never changes what the window keeps.
#include <vector>

#include "layers/WorldMap.h"
#include "platform/DC.h"
#include "plot/EquationLabel.h"

namespace zv {

// Stores the far corner of each shown label's box on the picture (right x,
// bottom y, absolute) as the device context measures it: what dragging and
// hit tests read.
void MeasureEquationLabels(platform::DC& dc, const WorldMap& map, std::vector<EquationLabel>& labels);

// Draws every shown label whose corner lies on the picture.
void DrawEquationLabels(platform::DC& dc, const WorldMap& map, const std::vector<EquationLabel>& labels);

// The font record a label keeps, as the device context wants it.
platform::LogFont LabelFont(const EquationLabel& label);

}  // namespace zv
