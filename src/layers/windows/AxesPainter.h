#pragma once
// Draws a planned set of axes and grid (grid lines, polar grid, grid dots,
// axis lines with ticks and arrows, labels, names, origin mark, interval
// notice) through a device context. Everything about where things go was
// decided by the plan; this only chooses pens, brushes and fonts.
#include <string>

#include "layers/AxesPens.h"
#include "layers/AxesPlan.h"
#include "layers/WorldMap.h"
#include "platform/DC.h"
#include "platform/LogFont.h"

namespace zv {

struct AxesPaintStyle {
    platform::ColorRef axisColour = 0;
    platform::ColorRef gridColour = 0;
    platform::ColorRef backgroundColour = platform::Rgb(255, 255, 255);
    platform::ColorRef noticeColour = 0;  // the box behind the notice
    AxesPens pens;
    platform::LogFont labelFont;  // tick labels and origin mark
    platform::ColorRef labelColour = 0;
    platform::LogFont nameFont;   // axis names
    platform::ColorRef nameColour = 0;
    bool opaqueLabels = true;
    int tickSize = 10;   // pixels, the whole stroke
    int arrowSize = 5;   // pixels
    std::string noticeText;
};

void PaintAxes(platform::DC& dc, const AxesPlan& plan, const WorldMap& map, const AxesPaintStyle& style);

}  // namespace zv
