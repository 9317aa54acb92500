/*
 * Reduces two plot items to one tree g in one letter whose zeros are their common points, then
 * hands g to the cell scanner. ReadSide reads each item as a vertical line, a function of x, a
 * curve in a parameter, or an implicit F(x, y), together with the derivatives it needs. Build
 * pairs two sides into a Problem, and Prepare tries both orders. RuleOf wraps g for ScanCells or
 * ScanWholePass, and PointAt maps a root back to (x, y). FinishPoint then adds the angle taken
 * from both sides' directions. A vertical line against a function is solved directly, without a
 * scan.
 */
#include "analysis/IntersectionSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/ItemCurves.h"
#include "analysis/SlotGuard.h"
#include "analysis/TreeBuild.h"
#include "plot/CompileItem.h"

namespace zv {

using namespace build;

namespace {

enum class Role { Vertical, Function, Curve, Implicit, None };

// One item as the intersection search reads it.
struct Side {
    Role role = Role::None;
    Tree f, df;      // Function: y(x), y'(x)
    CurveTrees c;    // Curve
    Tree F, Fx, Fy;  // Implicit: F(x, y) and its gradient
    // Only a vertical line keeps using this. For other straight items, f and df are moved out into
    // the Function fields.
    StraightPiece straight;
    Real lo = 0, hi = 0;
};

bool ReadSide(const PlotItem& item, FormulaTranslator& ft, Side& s) {
    if (item.kind == KindCode(ItemKind::Explicit)) {
        if (!item.trees[kTreeY]) return false;
        s.role = Role::Function;
        s.f = Copy(item.trees[kTreeY].get());
        s.df = ft.Differentiate(s.f.get(), op::kLetterX);
        s.lo = item.lower, s.hi = item.upper;
        return true;
    }
    // A segment or line is read as a function of x over [xLo, xHi] unless it is vertical.
    if (item.kind == KindCode(ItemKind::Segment) || item.kind == KindCode(ItemKind::Line)) {
        if (!GetStraightPiece(item, ft, s.straight)) return false;
        if (s.straight.vertical) {
            s.role = Role::Vertical;
            return true;
        }
        s.role = Role::Function;
        s.f = std::move(s.straight.f), s.df = std::move(s.straight.df);
        s.lo = s.straight.xLo, s.hi = s.straight.xHi;
        return true;
    }
    if (IsCurveInT(item.kind)) {
        // The test is reversed compared with the other readers: a nonzero result from
        // GetCurveTrees means the curve could not be read.
        if (GetCurveTrees(item, ft, s.c)) return false;
        s.role = Role::Curve;
        s.lo = item.lower, s.hi = item.upper;
        return true;
    }
    if (item.kind == KindCode(ItemKind::Implicit)) {
        if (!item.trees[kTreeR]) return false;
        s.role = Role::Implicit;
        s.F = Copy(item.trees[kTreeR].get());
        s.Fx = ft.Differentiate(s.F.get(), op::kLetterX);
        s.Fy = ft.Differentiate(s.F.get(), op::kLetterY);
        return true;
    }
    return false;
}

// The search: g in `letter` over [lo, hi], and how a root becomes a point.
struct Problem {
    Side a, b;
    // g is zero exactly where the two sides meet, and dg is its derivative in `letter` for the
    // scanner.
    Tree g, dg;
    op::Code letter = op::kLetterX;
    Real lo = 0, hi = 0;
    bool searchable = false;
    bool immediate = false;  // vertical against a function: the point at once
    Intersection immediatePoint;
    Side* curveSide = nullptr;  // the side whose parameter the letter is
    Real verticalC = 0;
    Role kindOfSearch = Role::None;
};

// Direction of one side at the point (x, y) with parameter t.
bool Direction(Side& s, FormulaTranslator& ft, Real x, Real y, Real t, Real& dx, Real& dy) {
    switch (s.role) {
        case Role::Vertical:
            dx = 0, dy = 1;
            return true;
        case Role::Function: {
            SlotGuard g(ft, op::kLetterX);
            dx = 1;
            return EvaluateAt(ft, s.df.get(), op::kLetterX, x, dy);
        }
        case Role::Curve: {
            CurvePoint p;
            if (!EvaluateCurvePoint(s.c, ft, t, p) || !p.hasDirection) return false;
            dx = p.dx, dy = p.dy;
            return true;
        }
        case Role::Implicit: {
            SlotGuard gx(ft, op::kLetterX), gy(ft, op::kLetterY);
            ft.SetVariable(SlotOf(op::kLetterX), x);
            ft.SetVariable(SlotOf(op::kLetterY), y);
            Real fx, fy;
            if (!EvaluateReal(ft, s.Fx.get(), fx) || !EvaluateReal(ft, s.Fy.get(), fy)) return false;
            dx = -fy, dy = fx;
            return true;
        }
        case Role::None:
            break;
    }
    return false;
}

// The point is reported with err::kOk even when the angle cannot be found. In that case only
// angleDefined is false.
void FinishPoint(Problem& p, FormulaTranslator& ft, Real x, Real y, Real t, Intersection& out) {
    out.code = err::kOk, out.x = x, out.y = y;
    Real ux, uy, vx, vy;
    out.angleDefined = Direction(p.a, ft, x, y, t, ux, uy) && Direction(p.b, ft, x, y, t, vx, vy) &&
                       AngleBetween(ux, uy, vx, vy, out.angle);
}

// Builds g for (first, second) in that order; the caller tries both orders.
bool Build(Problem& p, Side& s, Side& o, const SearchView& view) {
    if (s.role == Role::Function && o.role == Role::Function) {
        p.letter = op::kLetterX;
        p.lo = std::max(s.lo, o.lo), p.hi = std::min(s.hi, o.hi);
        p.g = Sub(Copy(s.f.get()), Copy(o.f.get()));
        return true;
    }
    if (s.role == Role::Function && o.role == Role::Curve) {
        p.letter = o.c.letter, p.curveSide = &o;
        p.lo = o.lo, p.hi = o.hi;
        p.g = Sub(Substitute(s.f.get(), {{op::kLetterX, o.c.x.get()}}), Copy(o.c.y.get()));
        return true;
    }
    if (s.role == Role::Function && o.role == Role::Implicit) {
        p.letter = op::kLetterX;
        p.lo = s.lo, p.hi = s.hi;
        p.g = Substitute(o.F.get(), {{op::kLetterY, s.f.get()}});
        return true;
    }
    if (s.role == Role::Curve && o.role == Role::Implicit) {
        p.letter = s.c.letter, p.curveSide = &s;
        p.lo = s.lo, p.hi = s.hi;
        p.g = Substitute(o.F.get(), {{op::kLetterX, s.c.x.get()}, {op::kLetterY, s.c.y.get()}});
        return true;
    }
    if (s.role == Role::Vertical && o.role == Role::Function) {
        p.immediate = true;
        p.verticalC = s.straight.c;
        return true;
    }
    if (s.role == Role::Vertical && o.role == Role::Curve) {
        p.letter = o.c.letter, p.curveSide = &o;
        p.lo = o.lo, p.hi = o.hi;
        p.g = Sub(Copy(o.c.x.get()), Num(s.straight.c));
        return true;
    }
    if (s.role == Role::Vertical && o.role == Role::Implicit) {
        p.letter = op::kLetterY;
        p.verticalC = s.straight.c;
        p.lo = std::isfinite(s.straight.yLo) ? s.straight.yLo : view.yMin;
        p.hi = std::isfinite(s.straight.yHi) ? s.straight.yHi : view.yMax;
        p.g = Substitute(o.F.get(), {{op::kLetterX, Num(s.straight.c).get()}});
        p.kindOfSearch = Role::Vertical;
        return true;
    }
    return false;
}

ErrorCode Prepare(const PlotItem& a, const PlotItem& b, FormulaTranslator& ft, const SearchView& view, Problem& p) {
    // An item is never intersected with itself.
    if (&a == &b) return err::kNoSeEncontro;
    if (!ReadSide(a, ft, p.a) || !ReadSide(b, ft, p.b)) return err::kSeleccioneAlgo;
    // Curve against curve, vertical against vertical, implicit against
    // implicit: not searched.
    if (!Build(p, p.a, p.b, view) && !Build(p, p.b, p.a, view)) return err::kNoSeEncontro;
    p.searchable = true;
    if (p.immediate) return err::kOk;
    // An empty, reversed or NaN range is rejected here. The immediate case returned before this
    // check because it has no range.
    if (!(p.hi > p.lo)) return err::kNoSeEncontro;
    p.dg = ft.Differentiate(p.g.get(), p.letter);
    (void)view;
    return err::kOk;
}

// y is f(c), and it is accepted only strictly between the segment's yLo and yHi. A y exactly at an
// end of the segment does not count, and a NaN y always fails.
Intersection ImmediatePoint(Problem& p, FormulaTranslator& ft) {
    Side& v = p.a.role == Role::Vertical ? p.a : p.b;
    Side& f = p.a.role == Role::Vertical ? p.b : p.a;
    Intersection out;
    SlotGuard g(ft, op::kLetterX);
    Real y;
    if (!EvaluateAt(ft, f.f.get(), op::kLetterX, v.straight.c, y)) return out;
    if (!(v.straight.yLo < y && y < v.straight.yHi)) return out;
    FinishPoint(p, ft, v.straight.c, y, 0, out);
    return out;
}

// The tolerance is half the view width times 1e-13, so a view from -5 to 5 gives 5e-13.
// acceptTouch accepts a root where g touches zero without changing sign, once |g| < kEps.
CellRule RuleOf(Problem& p, FormulaTranslator& ft, const SearchView& view) {
    CellRule rule;
    rule.f = p.g.get(), rule.df = p.dg.get(), rule.letter = p.letter;
    rule.tolerance = (view.xMax - view.xMin) / 2 * 1e-13L;
    FormulaTranslator* t = &ft;
    ExprNode* g = p.g.get();
    const op::Code letter = p.letter;
    // The lambda holds raw pointers to ft and to p's tree g, so the rule is valid only while p
    // lives.
    rule.acceptTouch = [t, g, letter](Real v) {
        SlotGuard guard(*t, letter);
        Real value;
        return EvaluateAt(*t, g, letter, v, value) && std::fabs(value) < kEps;
    };
    return rule;
}

// The root is read according to the problem: the curve's parameter when a curve side is set, y on
// a vertical line against an implicit curve, and x otherwise. When the point cannot be evaluated,
// out keeps its default code err::kNoSeEncontro.
Intersection PointAt(Problem& p, FormulaTranslator& ft, Real v) {
    Intersection out;
    if (p.curveSide) {
        CurvePoint pt;
        if (!EvaluateCurvePoint(p.curveSide->c, ft, v, pt)) return out;
        FinishPoint(p, ft, pt.x, pt.y, v, out);
    } else if (p.kindOfSearch == Role::Vertical) {
        FinishPoint(p, ft, p.verticalC, v, 0, out);
    } else {
        // A function of x: either side that is one gives y.
        Side& f = p.a.role == Role::Function ? p.a : p.b;
        SlotGuard g(ft, op::kLetterX);
        Real y;
        if (!EvaluateAt(ft, f.f.get(), op::kLetterX, v, y)) return out;
        FinishPoint(p, ft, v, y, 0, out);
    }
    return out;
}

}  // namespace

// The cosine is clamped just inside ±1, so acos never returns exactly 0 or π. For u = (1, 0) and v
// = (0, 2), c = 0 and the angle is π/2. The negated comparisons also reject NaN lengths.
bool AngleBetween(Real ux, Real uy, Real vx, Real vy, Real& angle) {
    const Real nu = std::hypot(ux, uy), nv = std::hypot(vx, vy);
    if (!(nu >= kEps) || !(nv >= kEps)) return false;
    const Real limit = 0.9999999999999L;
    const Real c = std::clamp((ux * vx + uy * vy) / (nu * nv), -limit, limit);
    angle = std::acos(c);
    return std::isfinite(angle);
}

// nextCell is handed to ScanCells, so repeated calls can move through the cells in turn. Any error
// from Prepare comes back as an Intersection carrying only that code.
Intersection NextIntersection(const PlotItem& a, const PlotItem& b, FormulaTranslator& ft, const SearchView& view,
                              int& nextCell) {
    Problem p;
    if (ErrorCode e = Prepare(a, b, ft, view, p)) return {e};
    if (p.immediate) return ImmediatePoint(p, ft);
    const ScanOutcome o = ScanCells(ft, RuleOf(p, ft, view), p.lo, p.hi, nextCell);
    if (!o.found) return {NothingFoundCode(o)};
    return PointAt(p, ft, o.root);
}

// The result is never empty: it holds either one entry per root or one entry with the reason. More
// flat cells than kTooManyFlatCells gives err::kDemasiado instead of err::kNoSeEncontro.
std::vector<Intersection> AllIntersections(const PlotItem& a, const PlotItem& b, FormulaTranslator& ft,
                                           const SearchView& view) {
    Problem p;
    if (ErrorCode e = Prepare(a, b, ft, view, p)) return {{e}};
    if (p.immediate) return {ImmediatePoint(p, ft)};
    int flat = 0;
    const std::vector<Real> roots = ScanWholePass(ft, RuleOf(p, ft, view), p.lo, p.hi, &flat);
    if (roots.empty()) return {{flat > kTooManyFlatCells ? err::kDemasiado : err::kNoSeEncontro}};
    std::vector<Intersection> out;
    // Every root gets an entry. One that PointAt cannot evaluate is kept with code
    // err::kNoSeEncontro.
    for (Real v : roots) out.push_back(PointAt(p, ft, v));
    return out;
}

}  // namespace zv
