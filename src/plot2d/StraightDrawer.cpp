/*
 * Turns segment and line items into CurveDrawings. The item's compiled trees are evaluated into
 * world points, the points are clipped, and pixel runs and arrow markers are added with the item's
 * pen. Box and flag values are written back into the item. Value gates each tree, and a missing,
 * failing or non-finite tree leaves that drawing or family member without a piece.
 */
#include "plot2d/StraightDrawer.h"

#include <algorithm>
#include <cmath>

#include "layers/SegmentClip.h"
#include "plot2d/CompileItem.h"

namespace zv {
namespace {

// Only the real part of the result is used.
bool Value(FormulaTranslator& ft, const Tree& t, Real& v) {
    if (!t || !ft.EvaluateTree(t.get())) return false;
    v = t->value.re;
    return std::isfinite(v);
}

void AddPiece(CurveDrawing& out, const WorldMap& map, WorldPoint a, WorldPoint b, int32_t member) {
    CurveRun run;
    run.member = member;
    run.world = {a, b};
    run.pixels = {map.ToPixel(a), map.ToPixel(b)};
    out.runs.push_back(std::move(run));
}

void AddArrow(CurveDrawing& out, const WorldMap& map, WorldPoint at, WorldPoint from, int32_t len) {
    if (!map.Contains(at)) return;
    // The direction is measured in pixels, and y is negated because screen rows grow downward.
    // Ends less than 0.01 pixel apart give no direction and no arrow.
    const Real px = (at.x - from.x) / map.PixelSizeX();
    const Real py = -(at.y - from.y) / map.PixelSizeY();
    const Real n = std::hypot(px, py);
    if (!(n >= 0.01L) || !std::isfinite(n)) return;
    out.markers.push_back({MarkerShape::Arrow, at, map.ToPixel(at), px / n, py / n, len, true});
}

void StoreBox(PlotItem& p, WorldPoint a, WorldPoint b) {
    p.lower = std::min(a.x, b.x);
    p.lower2 = std::min(a.y, b.y);
    p.upper = std::max(a.x, b.x);
    p.upper2 = std::max(a.y, b.y);
}

}  // namespace

CurveDrawing DrawSegmentItem(PlotItem& p, FormulaTranslator& ft, const WorldMap& map, const CurveOptions& o) {
    CurveDrawing out;
    out.pen = ItemPen(p, o);
    Real v[4];
    for (int i = 0; i < 4; ++i)
        if (!Value(ft, p.trees[i], v[i])) return out;
    WorldPoint a{v[0], v[1]}, b{v[2], v[3]};
    // In polar form each end's pair is a radius and an angle, converted here to x and y.
    if (p.PolarForm()) {
        a = {v[0] * std::cos(v[1]), v[0] * std::sin(v[1])};
        b = {v[2] * std::cos(v[3]), v[2] * std::sin(v[3])};
    }
    // The box and NotVertical describe the whole segment, before clipping.
    StoreBox(p, a, b);
    p.NotVertical() = std::fabs(a.x - b.x) > kEps ? 1 : 0;
    WorldPoint ca = a, cb = b;
    if (map.ClipForDrawing(ca, cb)) AddPiece(out, map, ca, cb, 0);
    // Example: an arrowSizeLess10 of 2 with a resolution factor of 3 gives an arrow length of 36.
    const int32_t len = (p.arrowSizeLess10 + 10) * (o.resolutionFactor > 1 ? o.resolutionFactor : 1);
    // Bit 1 puts an arrow at the first end, pointing away from the second end; bit 2 does the same
    // at the second end.
    if (p.SegmentArrows() & 1) AddArrow(out, map, a, b, len);
    if (p.SegmentArrows() & 2) AddArrow(out, map, b, a, len);
    return out;
}

CurveDrawing DrawLineItem(PlotItem& p, FormulaTranslator& ft, const WorldMap& map, const CurveOptions& o) {
    CurveDrawing out;
    out.pen = ItemPen(p, o);
    const ViewRect& v = map.View();
    // r is at least as large as the magnitude of every view bound, so ends placed at plus or minus
    // r lie on or outside the view before clipping.
    const Real r = std::fabs(v.xMin) + std::fabs(v.xMax) + std::fabs(v.yMin) + std::fabs(v.yMax);
    // Family members vary slots 1 to 17; any other parameter number falls back to slot 1. The
    // slot's value is restored after the loop.
    const int famSlot = (p.familyParameter >= 1 && p.familyParameter <= 17) ? p.familyParameter : 1;  // A..Q
    const Complex saved = ft.Store().slots[famSlot];
    const int32_t steps = p.isFamily ? std::abs(p.familySteps) : 0;
    // Example: min 0, max 2 and 4 steps give the members 0, 0.5, 1, 1.5 and 2. A non-family item
    // runs once.
    const Real growth = steps > 0 ? (p.familyMax - p.familyMin) / steps : 0;
    if (p.isFamily) ft.SetVariable(famSlot, p.familyMin);
    p.LineDrawn() = 0;
    for (int32_t member = 0; member <= steps; ++member) {
        Real a = 0, b = 0, c = 0;
        if (Value(ft, p.trees[0], a) && Value(ft, p.trees[1], b) && Value(ft, p.trees[2], c)) {
            WorldPoint e1, e2;
            bool any = true;
            // Solves ax + by = c for x at y = r and y = -r. For a = 1, b = 1, c = 0 and r = 20
            // this gives (-20, 20) and (20, -20).
            if (std::fabs(a) > kEps) {
                e1 = {(c - b * r) / a, r};
                e2 = {(c + b * r) / a, -r};
            } else if (std::fabs(b) > kEps) {
                e1 = {r, c / b};
                e2 = {-r, c / b};
            } else {
                any = false;
            }
            // Set for each member, so the last member evaluated decides the flag.
            p.NotVertical() = std::fabs(b) > kEps ? 1 : 0;
            if (any && ClipSegment(e1, e2, map.InnerRect(), false)) {
                AddPiece(out, map, e1, e2, member);
                // Each member that is drawn overwrites these, so the last one drawn is kept.
                p.DrawnLineX1() = e1.x, p.DrawnLineY1() = e1.y;
                p.DrawnLineX2() = e2.x, p.DrawnLineY2() = e2.y;
                StoreBox(p, e1, e2);
                p.LineDrawn() = 1;
            }
        }
        if (p.isFamily) ft.AddToVariable(famSlot, growth);
    }
    ft.Store().slots[famSlot] = saved;
    return out;
}

}  // namespace zv
