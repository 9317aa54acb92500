#pragma once
// The pen of a plotted item, described rather than made: the platform's
// device context turns the description into a real pen.
#include "layers/ColourTable.h"

namespace zv {

enum class PenStyle { Solid, Dot, Dash, DashDot, DashDotDot, None };

struct PenDescription {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    ColourWord colour = 0;
    friend bool operator==(const PenDescription&, const PenDescription&) = default;
};

// Where the pen will draw: screen or printer (with the extra pixels the user
// asked for on printed items), or a metafile at a higher resolution.
struct PenContext {
    ColourContext colour;
    int printThickening = 0;
    int resolutionFactor = 1;  // above 1 only while a metafile is made
};

// Item style codes: 1 dotted, 2 dashed, 3 dash-dot, 4 dash-dot-dot, -1 no
// pen, anything else solid.
PenStyle PenStyleOfCode(int styleCode);

// The pen of an item of colour index, width in pixels and style code. On a
// printer without colour every item pen is black; otherwise the colour is
// the index's under the line rule, so that no item is drawn in the
// background colour on the screen.
PenDescription MakePen(const ColourTable& table, const ColourRoles& roles, int colourIndex, int width, int styleCode,
                       const PenContext& ctx);

}  // namespace zv
