/*
 * Collects the world bounds of the visible items for "fill window" by evaluating each item's
 * compiled trees and adding the resulting points to a WorldBox. A kind table picks how points are
 * gathered: sampling for curves, end points for segments, and a single point for points.
 * FollowViewWidth separately moves the bounds of unlocked explicit and indefinite-integral items
 * to the view's x range.
 */
#include "plot2d/ItemBox.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "plot2d/CompileItem.h"

namespace zv {
namespace {

// Fails when the tree is missing, evaluation fails, or the real part is not finite; the imaginary
// part is ignored.
bool Value(FormulaTranslator& ft, const Tree& t, Real& v) {
    if (!t || !ft.EvaluateTree(t.get())) return false;
    v = t->value.re;
    return std::isfinite(v);
}

void AddCurve(const PlotItem& p, FormulaTranslator& ft, int32_t clientWidth, WorldBox& box) {
    const Real a = p.lower, b = p.upper;
    // A density of 0 counts as 1, and a negative density loses its sign.
    const Real density = std::abs(p.density == 0 ? 1 : p.density);
    // For a = 0, b = 10, width 499 and density 1, s = 10 / (0.2 × 500 × 1) = 0.1.
    const Real s = (b - a) / (0.2L * (static_cast<Real>(clientWidth) + 1) * density);
    // An empty or reversed interval, or a NaN bound, gives no samples.
    if (!(s > 0) || !std::isfinite(s)) return;
    const int slot = CurveVariable(p) - op::kAt;
    const Complex saved = ft.Store().slots[slot];
    // Counted samples: a step that does not move t cannot loop for ever.
    const Real count = std::ceil((b - a - kEps) / s);
    const int64_t n = std::isfinite(count) && count > 0 ? static_cast<int64_t>(std::min<Real>(count, 1e7L)) : 0;
    for (int64_t k = 0; k < n; ++k) {
        // Samples start kEps inside a and stop before b.
        const Real t = a + kEps + static_cast<Real>(k) * s;
        if (!(t < b)) break;
        ft.SetVariable(slot, t);
        Real x = t, y = 0;
        if (!Value(ft, p.trees[kTreeY], y)) continue;
        // For explicit items, x is the variable itself; other curve kinds evaluate their x tree.
        if (p.kind != KindCode(ItemKind::Explicit) && !Value(ft, p.trees[kTreeX], x)) continue;
        box.Add({x, y});
    }
    // The slot's value from before sampling is put back even when samples were skipped.
    ft.Store().slots[slot] = saved;
}

void AddSegment(const PlotItem& p, FormulaTranslator& ft, WorldBox& box) {
    // If any of the four trees fails, both ends are dropped.
    Real v[4];
    for (int i = 0; i < 4; ++i)
        if (!Value(ft, p.trees[i], v[i])) return;
    // In polar form each end is a (radius, angle) pair.
    if (p.PolarForm()) {
        box.Add({v[0] * std::cos(v[1]), v[0] * std::sin(v[1])});
        box.Add({v[2] * std::cos(v[3]), v[2] * std::sin(v[3])});
    } else {
        box.Add({v[0], v[1]});
        box.Add({v[2], v[3]});
    }
}

void AddPoint(const PlotItem& p, FormulaTranslator& ft, WorldBox& box) {
    Real x = 0, y = 0;
    // In complex form, or point form 4, a single tree gives the point as re + i·im.
    if (p.ComplexForm() || p.PointForm() == 4) {
        if (!p.trees[kTreeX] || !ft.EvaluateTree(p.trees[kTreeX].get())) return;
        box.Add({p.trees[kTreeX]->value.re, p.trees[kTreeX]->value.im});
        return;
    }
    if (!Value(ft, p.trees[kTreeX], x) || !Value(ft, p.trees[kTreeY], y)) return;
    if (p.PolarForm())
        box.Add({x * std::cos(y), x * std::sin(y)});
    else
        box.Add({x, y});
}

}  // namespace

void AddItemToBox(const PlotItem& p, FormulaTranslator& ft, int32_t clientWidth, WorldBox& box) {
    struct Row {
        int16_t kind;
        void (*add)(const PlotItem&, FormulaTranslator&, int32_t, WorldBox&);
    };
    // Kinds 201..203 are sampled curves; the lambdas let segment and point helpers, which take no
    // width, fit the table's signature.
    static constexpr Row kRows[] = {
        {201, AddCurve},
        {202, AddCurve},
        {203, AddCurve},
        {205, [](const PlotItem& q, FormulaTranslator& f, int32_t, WorldBox& b) { AddSegment(q, f, b); }},
        {209, [](const PlotItem& q, FormulaTranslator& f, int32_t, WorldBox& b) { AddPoint(q, f, b); }},
    };
    // A kind not in the table adds nothing.
    for (const Row& r : kRows)
        if (r.kind == p.kind) r.add(p, ft, clientWidth, box);
}

WorldBox ItemsBox(const ItemArray& items, FormulaTranslator& ft, int32_t clientWidth) {
    WorldBox box;
    for (int i = 0; i < items.Count(); ++i)
        if (items.Item(i).visible) AddItemToBox(items.Item(i), ft, clientWidth, box);
    return box;
}

void FollowViewWidth(ItemArray& items, Real xMin, Real xMax) {
    for (int i = 0; i < items.Count(); ++i) {
        PlotItem& p = items.Item(i);
        const bool follows = p.kind == KindCode(ItemKind::Explicit) || p.kind == KindCode(ItemKind::IndefiniteIntegral);
        // Locked items keep their own interval.
        if (follows && !p.lockedInterval) {
            p.lower = xMin;
            p.upper = xMax;
        }
    }
}

}  // namespace zv
