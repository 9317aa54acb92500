/*
 * Builds the drawings of point items, number lists and the defining points of interpolating
 * polynomials. Coordinates come from the item's compiled trees evaluated by the formula
 * translator, with Value as the shared gate: a missing tree, a failed evaluation or a non-finite
 * result makes the caller skip. Visible positions become circle markers, axis projections become
 * clipped runs, and a polar arc becomes chords in the web stroke set. LinePen sets the width and
 * style of both stroke sets.
 */
#include "plot2d/PointDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plot2d/CompileItem.h"
#include "plot2d/ItemKind.h"

namespace zv {
namespace {

constexpr int16_t kDotted = 1;
// Chords per full turn of a polar point's arc: smooth at any window size
// without costing more than a handful of lines.
constexpr int kArcChordsPerTurn = 180;

// False for an empty tree, a failed evaluation or a non-finite real or imaginary part.
bool Value(FormulaTranslator& ft, const Tree& t, Complex& v) {
    if (!t || !ft.EvaluateTree(t.get())) return false;
    v = t->value;
    return std::isfinite(v.re) && std::isfinite(v.im);
}

void AddDisc(CurveDrawing& out, const PlotItem& p, const WorldMap& map, WorldPoint at, const CurveOptions& o) {
    // A disc whose centre is outside the map is dropped, not clipped.
    if (!map.Contains(at)) return;
    CurveMarker m;
    m.shape = MarkerShape::Circle;
    m.at = at;
    m.pixel = map.ToPixel(at);
    // Filled only for line style 0; any other style gives an open circle.
    m.sizePx = MarkerRadiusPx(p.penWidth, o.deviceWidthPx, o.resolutionFactor);
    m.filled = p.lineStyle == 0;
    out.markers.push_back(m);
}

void AddStroke(CurveDrawing& out, const WorldMap& map, WorldPoint a, WorldPoint b) {
    // ClipForDrawing trims both ends in place and gives false when nothing is visible.
    if (!map.ClipForDrawing(a, b)) return;
    CurveRun run;
    run.world = {a, b};
    run.pixels = {map.ToPixel(a), map.ToPixel(b)};
    out.runs.push_back(std::move(run));
}

void AddArc(CurveDrawing& out, const WorldMap& map, Real r, Real angle) {
    // Chords grow with the swept angle, e.g. an angle of pi gives ceil(0.5 * 180) = 90 chords; an
    // angle of 0 still gives 1, and the count is capped at 9000, fifty turns.
    const int chords = std::clamp(static_cast<int>(std::ceil(std::fabs(angle) / (2 * std::numbers::pi_v<Real>) * kArcChordsPerTurn)), 1,
                                  50 * kArcChordsPerTurn);
    // The arc starts on the x axis at radius r, and chord k ends at angle * k / chords, so the
    // last one ends exactly at the point's angle.
    WorldPoint prev{r, 0};
    for (int k = 1; k <= chords; ++k) {
        const Real a = angle * static_cast<Real>(k) / static_cast<Real>(chords);
        WorldPoint next{r * std::cos(a), r * std::sin(a)};
        WorldPoint from = prev, to = next;
        if (map.ClipForDrawing(from, to)) out.web.push_back({map.ToPixel(from), map.ToPixel(to), false});
        prev = next;
    }
}

// The lines a point draws besides its disc take the item's colour; "espesar"
// makes them two pixels wide.
CurvePen LinePen(const PlotItem& p, const CurveOptions& o, bool dotted) {
    CurvePen pen = ItemPen(p, o);
    // Width is 1 or 2 times the resolution factor, taken as at least 1, e.g. factor 3 with
    // thickening gives 6, plus the print thickening when printing.
    pen.width = (p.Thickened() ? 2 : 1) * std::max<int32_t>(o.resolutionFactor, 1);
    if (o.printing) pen.width += o.printThickening;
    pen.style = dotted ? kDotted : 0;
    return pen;
}

}  // namespace

CurveDrawing DrawPointItem(PlotItem& p, FormulaTranslator& ft, const WorldMap& map, const CurveOptions& o) {
    CurveDrawing out;
    out.pen = LinePen(p, o, p.ComponentsDotted() != 0);
    out.webPen = LinePen(p, o, p.ArcDotted() != 0);
    Complex first, second;
    // An undefined x gives an empty drawing that still carries both pens.
    if (!Value(ft, p.trees[kTreeX], first)) return out;
    // In complex form the x tree's value alone is the point, re + i im, and the y tree is never
    // evaluated; PointForm 4 also selects this.
    const bool complexForm = p.ComplexForm() || p.PointForm() == 4;
    const bool polar = !complexForm && p.PolarForm();
    WorldPoint at{first.re, first.im};
    if (!complexForm) {
        if (!Value(ft, p.trees[kTreeY], second)) return out;
        // Polar form takes x as radius and y as angle in radians, e.g. r = 2, angle pi/2 gives
        // about (0, 2).
        at = polar ? WorldPoint{first.re * std::cos(second.re), first.re * std::sin(second.re)}
                   : WorldPoint{first.re, second.re};
    }
    if (p.ShowComponents()) {
        // Projections run from the point to (x, 0) on the x axis and to (0, y) on the y axis.
        AddStroke(out, map, at, {at.x, 0});
        AddStroke(out, map, at, {0, at.y});
    }
    if (polar && p.ShowArc()) AddArc(out, map, first.re, second.re);
    AddDisc(out, p, map, at, o);
    // The count is 1 even when the disc fell outside the map.
    out.samples = 1;
    return out;
}

CurveDrawing DrawNumberListItem(PlotItem& p, FormulaTranslator& ft, const WorldMap& map, const CurveOptions& o) {
    CurveDrawing out;
    out.pen = ItemPen(p, o);
    // ListLetter must be a letter code; its slot index is the letter's distance from op::kAt.
    if (!op::IsLetter(static_cast<op::Code>(p.ListLetter()))) return out;
    const int slot = p.ListLetter() - op::kAt;
    // SetVariable overwrites the letter's slot on every number, so its value is saved here and put
    // back before returning.
    const Complex saved = ft.Store().slots[slot];
    // A negative ListCount counts as 0, and the count never exceeds the stored numbers.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max<int16_t>(p.ListCount(), 0)),
                                                    p.reals.size());
    for (std::size_t k = 0; k < count; ++k) {
        const Real v = p.reals[k];
        if (v < p.ListFrom() || v > p.ListTo()) continue;
        ft.SetVariable(slot, v);
        Complex x, y;
        // A number whose x or y is undefined is skipped without stopping the list.
        if (!Value(ft, p.trees[kTreeX], x) || !Value(ft, p.trees[kTreeY], y)) continue;
        AddDisc(out, p, map, {x.re, y.re}, o);
        ++out.samples;
    }
    ft.Store().slots[slot] = saved;
    return out;
}

CurveDrawing DrawPolynomialPoints(const PlotItem& p, const WorldMap& map, const CurveOptions& o) {
    CurveDrawing out;
    out.pen = ItemPen(p, o);
    // A polynomial has degree + 1 defining points, capped by how many points are stored.
    const int count = std::min<int>(p.PolynomialDegree() + 1, static_cast<int>(p.points.size()));
    for (int k = 0; k < count; ++k) {
        const WorldPoint at{p.points[static_cast<std::size_t>(k)].x, p.points[static_cast<std::size_t>(k)].y};
        if (!map.Contains(at)) continue;
        CurveMarker m;
        m.at = at;
        m.pixel = map.ToPixel(at);
        m.sizePx = MarkerRadiusPx(p.PolynomialPointSize(), o.deviceWidthPx, o.resolutionFactor);
        out.markers.push_back(m);
    }
    return out;
}

}  // namespace zv
