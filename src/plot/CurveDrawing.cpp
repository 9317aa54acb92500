/*
 * Derives an item's pen and a marker's pixel radius from its record and the drawing options,
 * replacing out-of-range colours and styles with 0.
 */
#include "plot/CurveDrawing.h"

#include <cmath>

namespace zv {

CurvePen ItemPen(const ItemRecord& p, const CurveOptions& o) {
    CurvePen pen;
    pen.colour = (p.colour >= 1 && p.colour <= 60) ? p.colour : 0;
    if (o.printing && !o.colourPrinting) pen.colour = 0;
    pen.width = p.penWidth + (o.printing ? o.printThickening : 0);
    if (o.resolutionFactor > 1) pen.width *= o.resolutionFactor;
    pen.style = (p.lineStyle >= -1 && p.lineStyle <= 4) ? p.lineStyle : 0;
    return pen;
}

int32_t MarkerRadiusPx(Real size, int32_t deviceWidthPx, int32_t resolutionFactor) {
    const Real s = std::fabs(size);
    // On a 1024-pixel device, size 1 gives (3072 − 1023)/2048, which rounds to 1, and size 2 gives
    // 4097/2048, about 2; size 0 rounds to 0 and is raised to 1.
    int32_t r = RoundToInt((static_cast<Real>(deviceWidthPx) * (2 * s + 1) - 1023) / 2048);
    if (r < 1) r = 1;
    return resolutionFactor > 1 ? r * resolutionFactor : r;
}

}  // namespace zv
