#pragma once
// What a drawer hands the painter: runs of joined points with the item's pen,
// single dots, end markers and arrows, the cobweb strokes, and how the
// drawing ended. Every window kind's drawers produce it and one painter
// draws it, so drawers never touch a device context. Also the options a
// window passes to its drawers and the stop-key poll they call between
// samples.
#include <cstdint>
#include <functional>
#include <vector>

#include "layers/WorldMap.h"
#include "plot/PlotItem.h"

namespace zv {

inline constexpr int16_t kStopKey = 83;  // 'S'

struct CurveOptions {
    bool connectPoints = true;     // "Conectar puntos"
    bool pollKeys = true;          // off while printing or copying
    bool printing = false;
    bool colourPrinting = true;
    int16_t printThickening = 0;
    int32_t resolutionFactor = 1;  // "Máxima resolución" copies scale widths and markers
    int32_t deviceWidthPx = 1024;  // the device's horizontal resolution, for marker sizes
    // Called after each family member while the family is watched, with the
    // pause in milliseconds (the window copies its image and waits).
    std::function<void(int32_t delayMs)> watchedMemberDone;
};

// The key poll of the window: 0 when no stopping key is pending, else the
// key that stops the drawing.
using StopPoll = std::function<int16_t()>;

struct CurvePen {
    int16_t colour = 0;  // 1..60, or 0 (black)
    int32_t width = 1;
    int16_t style = 0;   // 0 solid, 1 dotted, 2 dashed, 3 dash-dot, 4 dash-dot-dot, -1 none
};

// A run of consecutive drawable samples, joined in order.
struct CurveRun {
    int32_t member = 0;  // family member, 0 for a single curve
    std::vector<WorldPoint> world;
    std::vector<PixelPoint> pixels;
    // A run with a pen of its own (a trajectory in its record's colour);
    // otherwise the drawing's pen.
    bool ownPen = false;
    CurvePen pen{};
};

// Arrow: the V of a segment's head. The end circles and end arrows of a
// curve are filled or open; the direction arrow of a parametric curve is a
// V in the item's pen.
enum class MarkerShape { Circle, Arrow, EndArrow, DirectionArrow };

struct CurveMarker {
    MarkerShape shape = MarkerShape::Circle;
    WorldPoint at;
    PixelPoint pixel;
    Real directionX = 0;   // arrows: pixel direction (y grows downwards), unit length
    Real directionY = 0;
    int32_t sizePx = 0;    // circle radius or arrow length in device pixels
    bool filled = true;    // false: filled with the background colour (open)
};

// One stroke of the cobweb of an explicit item, in pixels limited to the image.
struct WebSegment {
    PixelPoint from;
    PixelPoint to;
    bool arrow = false;  // a V at the midpoint pointing from `from` to `to`
};

struct CurveDrawing {
    CurvePen pen;
    std::vector<CurveRun> runs;        // joined samples (connected mode)
    std::vector<PixelPoint> dots;      // single points (points-only mode)
    int32_t dotRadius = 0;             // 0: one pixel
    std::vector<CurveMarker> markers;  // end circles and arrows, the parametric arrow
    CurvePen webPen;
    std::vector<WebSegment> web;       // the cobweb of an explicit item that has one
    int32_t webArrowPx = 0;            // length of the web's arrow strokes
    int32_t steps = 0;                 // N: samples per member are N + 1
    int32_t samples = 0;               // samples taken
    int16_t stoppedBy = 0;             // the key that stopped the drawing, 0 when complete
};

// The pen of an item: colours outside 1..60 and every colour on a
// monochrome printer are black; the width grows when printing and with the
// resolution factor.
CurvePen ItemPen(const ItemRecord& item, const CurveOptions& options);

// The pixel radius of a marker of size s on a device R pixels wide (|s|
// pixels on a 1024-pixel device), at least 1, times the resolution factor.
int32_t MarkerRadiusPx(Real size, int32_t deviceWidthPx, int32_t resolutionFactor);

}  // namespace zv
