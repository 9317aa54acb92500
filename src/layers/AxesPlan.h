#pragma once
// What the axes and grid of a view consist of, worked out without drawing:
// grid lines, polar circles and rays, grid dots, the two axis lines with
// their ticks, the tick labels with their anchor pixels and alignment, the
// axis names, the origin mark and the interval notice. The window's axes
// layer draws (or writes to PiCTeX) what the plan lists, in this order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layers/AxesSettings.h"
#include "layers/TickLayout.h"
#include "layers/WorldMap.h"

namespace zv {

enum class HAlign : uint8_t { Left, Centre, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

// A text anchored at a pixel: the anchor is the text box's point named by
// the alignment (Centre/Top is the middle of the top edge).
struct LabelRecord {
    std::string text;       // single-byte text
    Real value = 0;         // the tick value, for layers that write their own labels
    int32_t x = 0;
    int32_t y = 0;
    HAlign h = HAlign::Centre;
    VAlign v = VAlign::Top;
    bool symbolPi = false;  // the pi character is to be shown from the symbol set
};

struct GridLine {
    WorldPoint from;
    WorldPoint to;
    bool labelled = true;  // at a labelled index: the heavier pen when printing
};

struct AxisLine {
    bool drawn = false;
    WorldPoint from;
    WorldPoint to;             // the arrow, when there is one, sits here
    std::vector<Real> ticks;   // positions along the axis
};

struct AxesPlan {
    TickLayout layout;
    bool anything = false;  // false: the window shows neither axes nor grid
    bool dottedGrid = false;
    std::vector<GridLine> gridLines;
    std::vector<Real> polarRadii;  // circles around the origin that meet the view
    std::vector<GridLine> polarRays;
    std::vector<WorldPoint> gridDots;
    int32_t dotArm = 2;  // pixels each side of a grid dot
    AxisLine xAxis;
    AxisLine yAxis;
    bool arrows = false;
    bool solidArrows = false;
    std::vector<LabelRecord> xLabels;
    std::vector<LabelRecord> yLabels;
    std::optional<LabelRecord> originMark;
    std::optional<LabelRecord> xName;
    std::optional<LabelRecord> yName;
    std::optional<LabelRecord> notice;  // text left empty: the window takes it from its strings
};

// Lays out the ticks (which may change s, see LayOutTicks) and plans the
// axes and grid of the map's view. forPicTex keeps the plain "-" in labels.
// When the notice is planned the window marks it drawn after drawing it.
AxesPlan PlanAxes(AxesSettings& s, const WorldMap& map, bool forPicTex = false);

}  // namespace zv
