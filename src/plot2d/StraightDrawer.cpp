#include "plot2d/StraightDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "layers/SegmentClip.h"
#include "plot/CompileItem.h"

namespace zv {
namespace {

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

// The segment's ends in the plane; false when one is undefined.
bool SegmentEnds(const PlotItem& p, FormulaTranslator& ft, WorldPoint& a, WorldPoint& b) {
    Real v[4];
    for (int i = 0; i < 4; ++i)
        if (!Value(ft, p.trees[i], v[i])) return false;
    a = {v[0], v[1]};
    b = {v[2], v[3]};
    if (p.PolarForm()) {
        a = {v[0] * std::cos(v[1]), v[0] * std::sin(v[1])};
        b = {v[2] * std::cos(v[3]), v[2] * std::sin(v[3])};
    }
    return true;
}

struct LinePiece {
    WorldPoint from, to;
    int32_t member = 0;
};

struct LineLayout {
    std::vector<LinePiece> pieces;  // the drawn pieces, clipped to the view shrunk by a pixel
    int lastBNonZero = -1;          // whether b was not 0 for the last member with a value; -1 none
};

// Every family member's line clipped to the view. The family letter's slot is restored.
LineLayout LayLine(const PlotItem& p, FormulaTranslator& ft, const WorldMap& map) {
    LineLayout out;
    const ViewRect& v = map.View();
    const Real r = std::fabs(v.xMin) + std::fabs(v.xMax) + std::fabs(v.yMin) + std::fabs(v.yMax);
    const int famSlot = (p.familyParameter >= 1 && p.familyParameter <= 17) ? p.familyParameter : 1;  // A..Q
    const Complex saved = ft.Store().slots[famSlot];
    const int32_t steps = p.isFamily ? std::abs(p.familySteps) : 0;
    const Real growth = steps > 0 ? (p.familyMax - p.familyMin) / steps : 0;
    if (p.isFamily) ft.SetVariable(famSlot, p.familyMin);
    for (int32_t member = 0; member <= steps; ++member) {
        Real a = 0, b = 0, c = 0;
        if (Value(ft, p.trees[0], a) && Value(ft, p.trees[1], b) && Value(ft, p.trees[2], c)) {
            WorldPoint e1, e2;
            bool any = true;
            if (std::fabs(a) > kEps) {
                e1 = {(c - b * r) / a, r};
                e2 = {(c + b * r) / a, -r};
            } else if (std::fabs(b) > kEps) {
                e1 = {r, c / b};
                e2 = {-r, c / b};
            } else {
                any = false;
            }
            out.lastBNonZero = std::fabs(b) > kEps ? 1 : 0;
            if (any && ClipSegment(e1, e2, map.InnerRect(), false)) out.pieces.push_back({e1, e2, member});
        }
        if (p.isFamily) ft.AddToVariable(famSlot, growth);
    }
    ft.Store().slots[famSlot] = saved;
    return out;
}

}  // namespace

void LayoutSegmentItem(PlotItem& p, FormulaTranslator& ft) {
    WorldPoint a, b;
    if (!SegmentEnds(p, ft, a, b)) return;
    StoreBox(p, a, b);
    p.NotVertical() = std::fabs(a.x - b.x) > kEps ? 1 : 0;
}

CurveDrawing DrawSegmentItem(const PlotItem& p, FormulaTranslator& ft, const WorldMap& map, const CurveOptions& o) {
    CurveDrawing out;
    out.pen = ItemPen(p, o);
    WorldPoint a, b;
    if (!SegmentEnds(p, ft, a, b)) return out;
    WorldPoint ca = a, cb = b;
    if (map.ClipForDrawing(ca, cb)) AddPiece(out, map, ca, cb, 0);
    const int32_t len = (p.arrowSizeLess10 + 10) * (o.resolutionFactor > 1 ? o.resolutionFactor : 1);
    if (p.SegmentArrows() & 1) AddArrow(out, map, a, b, len);
    if (p.SegmentArrows() & 2) AddArrow(out, map, b, a, len);
    return out;
}

void LayoutLineItem(PlotItem& p, FormulaTranslator& ft, const WorldMap& map) {
    const LineLayout lay = LayLine(p, ft, map);
    if (lay.lastBNonZero >= 0) p.NotVertical() = static_cast<uint8_t>(lay.lastBNonZero);
    p.LineDrawn() = lay.pieces.empty() ? 0 : 1;
    if (lay.pieces.empty()) return;
    const LinePiece& last = lay.pieces.back();
    p.DrawnLineX1() = last.from.x, p.DrawnLineY1() = last.from.y;
    p.DrawnLineX2() = last.to.x, p.DrawnLineY2() = last.to.y;
    StoreBox(p, last.from, last.to);
}

CurveDrawing DrawLineItem(const PlotItem& p, FormulaTranslator& ft, const WorldMap& map, const CurveOptions& o) {
    CurveDrawing out;
    out.pen = ItemPen(p, o);
    for (const LinePiece& piece : LayLine(p, ft, map).pieces) AddPiece(out, map, piece.from, piece.to, piece.member);
    return out;
}

}  // namespace zv
