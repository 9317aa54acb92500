/*
 * Turns an explicit item's cobweb into pixel strokes. From the current point, a vertical stroke
 * reaches f(x), a horizontal stroke reaches the diagonal, and that diagonal point starts the next
 * step. f is evaluated by writing x into slot varSlot of the shared translator. Every stroke is
 * clamped into the image through Limited, and a stroke whose fixed coordinate lies off the image
 * is dropped whole.
 */
#include "plot2d/CurveWeb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plot2d/CompileItem.h"

namespace zv {
namespace {

// Pixel coordinate limited to the image, and where the value lay: -1 before,
// 0 inside, 1 beyond.
int32_t Limited(Real px, int32_t lo, int32_t size, int& side) {
    // The image's last pixel is lo + size - 1. With lo 10 and size 100, 9.5 gives side -1, 109.2
    // gives 1 and 109 gives 0; side is judged before clamping.
    side = px < lo ? -1 : (px > lo + size - 1 ? 1 : 0);
    // Clamping before rounding moves far-off or infinite coordinates to an image edge before they
    // reach the integer conversion.
    const Real c = std::clamp<Real>(px, lo, lo + size - 1);
    return RoundToInt(c);
}

}  // namespace

void AddWeb(CurveDrawing& out, const PlotItem& p, FormulaTranslator& ft, const WorldMap& map, const CurveOptions& o,
            int varSlot) {
    ExprNode* f = p.trees[kTreeY].get();
    if (!f) return;
    // A colour2 outside 1..60 falls back to colour 0. The width is 1, plus printThickening when
    // printing.
    out.webPen = {static_cast<int16_t>((p.colour2 >= 1 && p.colour2 <= 60) ? p.colour2 : 0),
                  1 + (o.printing ? o.printThickening : 0), 0};
    if (o.printing && !o.colourPrinting) out.webPen.colour = 0;
    // A factor of 0 or 1 leaves sizes unchanged; a larger factor scales both the pen width and the
    // arrow.
    const int32_t factor = o.resolutionFactor > 1 ? o.resolutionFactor : 1;
    out.webPen.width *= factor;
    // With arrowSizeLess10 at 2 and factor 2, the arrow is (2 + 10) * 2 = 24 pixels; it is 0 when
    // the item has no web arrows.
    const int32_t arrow = p.WebArrows() ? (p.arrowSizeLess10 + 10) * factor : 0;
    out.webArrowPx = arrow;
    const Real seed = (p.WebSeedSource() >= 1 && p.WebSeedSource() <= 23) ? ft.GetVariable(p.WebSeedSource()) : p.WebSeed();
    // With an initial segment the web starts on the x axis below the seed; otherwise it starts on
    // the diagonal at (seed, seed).
    WorldPoint at{seed, p.WebInitialSegment() ? Real(0) : seed};
    const ImageRect& img = map.Image();
    auto stroke = [&](WorldPoint a, WorldPoint b, bool vertical) {
        int sa = 0, sb = 0, s2 = 0;
        WebSegment seg;
        if (vertical) {
            // Only the stroke's endpoints along y are clamped, so a vertical stroke partly inside
            // the image is cut at its edge.
            const int32_t x = Limited(map.PixelXExact(a.x), img.left, img.width, sa);
            if (sa != 0) return;  // left or right of the image
            seg.from = {x, Limited(map.PixelYExact(a.y), img.top, img.height, s2), true};
            seg.to = {x, Limited(map.PixelYExact(b.y), img.top, img.height, sb), true};
        } else {
            const int32_t y = Limited(map.PixelYExact(a.y), img.top, img.height, sa);
            if (sa != 0) return;  // above or below the image
            seg.from = {Limited(map.PixelXExact(a.x), img.left, img.width, s2), y, true};
            seg.to = {Limited(map.PixelXExact(b.x), img.left, img.width, sb), y, true};
        }
        const int32_t len = std::abs(seg.to.x - seg.from.x) + std::abs(seg.to.y - seg.from.y);
        // Each stroke is horizontal or vertical, so len is its pixel length. A 24-pixel arrow
        // needs a stroke of at least 96 pixels.
        seg.arrow = arrow > 0 && len >= 4 * arrow;
        out.web.push_back(seg);
    };
    // The loop stops at the first failed or non-finite evaluation, so no stroke is added past that
    // point.
    for (int i = 1; i <= p.webSteps; ++i) {
        ft.SetVariable(varSlot, at.x);
        if (!ft.EvaluateTree(f) || !std::isfinite(f->value.re)) break;
        const Real fx = f->value.re;
        // Example with f(x) = x/2, seed 4 and an initial segment: (4,0) to (4,2), then (4,2) to
        // (2,2); the next step starts at x = 2.
        stroke(at, {at.x, fx}, true);
        stroke({at.x, fx}, {fx, fx}, false);
        at = {fx, fx};
    }
}

}  // namespace zv
