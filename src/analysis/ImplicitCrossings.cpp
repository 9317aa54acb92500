#include "analysis/ImplicitCrossings.h"

#include <cmath>

#include "analysis/SlotGuard.h"
#include "plot/CompileItem.h"

namespace zv {
namespace {

bool ValueAt(FormulaTranslator& ft, ExprNode* F, const WorldPoint& p, Real& v) {
    ft.SetVariable(SlotOf(op::kLetterX), p.x);
    ft.SetVariable(SlotOf(op::kLetterY), p.y);
    return EvaluateReal(ft, F, v);
}

WorldPoint Between(const WorldPoint& a, const WorldPoint& b, Real w) {
    return {a.x + w * (b.x - a.x), a.y + w * (b.y - a.y)};
}

// Halves [p, q] (F(p) and F(q) of opposite signs) down to the tolerance or
// 200 times; false when F has no value on the way or the end value is not
// small (a jump of F, not a crossing).
bool Refine(FormulaTranslator& ft, ExprNode* F, WorldPoint p, WorldPoint q, Real fp, Real tolerance, WorldPoint& out) {
    Real fm = fp;
    WorldPoint m = p;
    for (int k = 0; k < 200 && std::hypot(q.x - p.x, q.y - p.y) >= tolerance; ++k) {
        m = Between(p, q, 0.5L);
        if (!ValueAt(ft, F, m, fm)) return false;
        if ((fm > 0) == (fp > 0))
            p = m, fp = fm;
        else
            q = m;
    }
    out = Between(p, q, 0.5L);
    return ValueAt(ft, F, out, fm) && std::fabs(fm) < 1e-5L;
}

bool Gradient(FormulaTranslator& ft, const PlotItem& item, const WorldPoint& p, Real& dx, Real& dy) {
    Real fx, fy;
    if (!ValueAt(ft, item.trees[kTreeDX].get(), p, fx) || !ValueAt(ft, item.trees[kTreeDY].get(), p, fy)) return false;
    dx = -fy, dy = fx;  // along the curve: perpendicular to the gradient
    return true;
}

// The trace is a polygon: the point found on one of its sides lies off the
// curve by the side's sag. Newton steps on both equations take it onto the
// crossing itself; the point stays where it was when they do not settle
// close by.
WorldPoint Polish(FormulaTranslator& ft, const PlotItem& a, const PlotItem& b, WorldPoint p, Real reach) {
    const WorldPoint start = p;
    for (int k = 0; k < 8; ++k) {
        Real fa, fb, ax, ay, bx, by;
        if (!ValueAt(ft, a.trees[kTreeR].get(), p, fa) || !ValueAt(ft, b.trees[kTreeR].get(), p, fb) ||
            !ValueAt(ft, a.trees[kTreeDX].get(), p, ax) || !ValueAt(ft, a.trees[kTreeDY].get(), p, ay) ||
            !ValueAt(ft, b.trees[kTreeDX].get(), p, bx) || !ValueAt(ft, b.trees[kTreeDY].get(), p, by))
            return start;
        const Real det = ax * by - ay * bx;
        if (!(std::fabs(det) >= kEps)) return start;
        p = {p.x - (fa * by - fb * ay) / det, p.y - (ax * fb - bx * fa) / det};
    }
    Real fa, fb;
    const bool on = ValueAt(ft, a.trees[kTreeR].get(), p, fa) && ValueAt(ft, b.trees[kTreeR].get(), p, fb) &&
                    std::fabs(fa) < 1e-12L && std::fabs(fb) < 1e-12L;
    return on && std::hypot(p.x - start.x, p.y - start.y) < reach ? p : start;
}

bool IsCompiledImplicit(const PlotItem& p) {
    return p.kind == KindCode(ItemKind::Implicit) && p.trees[kTreeR] && p.trees[kTreeDX] && p.trees[kTreeDY];
}

}  // namespace

std::vector<WorldPoint> CrossingsAlong(ExprNode* F, FormulaTranslator& ft, const TracedPieces& pieces,
                                       Real tolerance) {
    SlotGuard gx(ft, op::kLetterX), gy(ft, op::kLetterY);
    std::vector<WorldPoint> out;
    const auto known = [&](const WorldPoint& p) {
        for (const WorldPoint& q : out)
            if (std::hypot(p.x - q.x, p.y - q.y) < 100 * tolerance) return true;
        return false;
    };
    for (const std::vector<WorldPoint>& piece : pieces) {
        Real fa = 0;
        bool haveA = false;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            Real fb;
            if (!ValueAt(ft, F, piece[i], fb)) {
                haveA = false;
                continue;
            }
            WorldPoint found;
            // A point of the piece on the curve itself counts as found.
            if (std::fabs(fb) < kEps) {
                if (!known(piece[i])) out.push_back(piece[i]);
            } else if (haveA && std::fabs(fa) >= kEps && (fa > 0) != (fb > 0) &&
                       Refine(ft, F, piece[i - 1], piece[i], fa, tolerance, found) && !known(found)) {
                out.push_back(found);
            }
            fa = fb, haveA = true;
        }
    }
    return out;
}

Intersection NextImplicitCrossing(const PlotItem& a, const PlotItem& b, FormulaTranslator& ft,
                                  const TracedPieces& pieces, const SearchView& view, int& next) {
    Intersection out;
    if (!IsCompiledImplicit(a) || !IsCompiledImplicit(b)) {
        out.code = err::kSeleccioneAlgo;
        return out;
    }
    const Real tolerance = (view.xMax - view.xMin) / 2 * 1e-13L;
    const std::vector<WorldPoint> points = CrossingsAlong(a.trees[kTreeR].get(), ft, pieces, tolerance);
    if (points.empty()) return out;
    if (next < 0 || next >= static_cast<int>(points.size())) next = 0;
    SlotGuard gx(ft, op::kLetterX), gy(ft, op::kLetterY);
    const WorldPoint p = Polish(ft, a, b, points[static_cast<std::size_t>(next)], (view.xMax - view.xMin) / 100);
    next = (next + 1) % static_cast<int>(points.size());
    out.code = err::kOk, out.x = p.x, out.y = p.y;
    Real ux, uy, vx, vy;
    out.angleDefined = Gradient(ft, a, p, ux, uy) && Gradient(ft, b, p, vx, vy) && AngleBetween(ux, uy, vx, vy, out.angle);
    return out;
}

}  // namespace zv
