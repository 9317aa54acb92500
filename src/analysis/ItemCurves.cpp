/*
 * Reads plot items as curves for the analysis tools. GetCurveTrees copies an explicit, polar or
 * parametric item's trees into owned trees in its variable, and differentiates any derivative the
 * item lacks. EvaluateCurvePoint sets that variable, evaluates those trees, and uses a SlotGuard
 * to restore the variable's slot. GetStraightPiece turns a segment's two ends or a line's three
 * coefficients into either a vertical x = c or a tree y = f(x) with its constant slope.
 */
#include "analysis/ItemCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/SlotGuard.h"
#include "analysis/TreeBuild.h"
#include "plot/CompileItem.h"

namespace zv {

using namespace build;

bool IsExplicitLike(int16_t kind) {
    return kind == KindCode(ItemKind::Explicit) || kind == KindCode(ItemKind::Segment) ||
           kind == KindCode(ItemKind::Line);
}

bool IsCurveInT(int16_t kind) { return kind == KindCode(ItemKind::Polar) || kind == KindCode(ItemKind::Parametric); }

ErrorCode GetCurveTrees(const PlotItem& item, FormulaTranslator& ft, CurveTrees& out) {
    // Cleared first, so a failed call leaves every tree empty.
    out = CurveTrees{};
    const bool explicitItem = item.kind == KindCode(ItemKind::Explicit);
    if (!explicitItem && !IsCurveInT(item.kind)) return err::kSeleccioneAlgo;
    if (!item.trees[kTreeY] || (!explicitItem && !item.trees[kTreeX])) return err::kSeleccioneAlgo;
    out.letter = CurveVariable(item);
    out.y = Copy(item.trees[kTreeY].get());
    if (explicitItem) {
        out.x = Leaf(op::kLetterX);
        out.dx = Num(1);
        // An explicit item is its own parameter: x is the letter x itself with dx = 1, so dy is
        // y', taken from the item or differentiated here.
        out.dy = item.trees[kTreeDY] ? Copy(item.trees[kTreeDY].get()) : ft.Differentiate(out.y.get(), out.letter);
    } else {
        out.x = Copy(item.trees[kTreeX].get());
        out.dx = item.trees[kTreeDX] ? Copy(item.trees[kTreeDX].get()) : ft.Differentiate(out.x.get(), out.letter);
        out.dy = item.trees[kTreeDY] ? Copy(item.trees[kTreeDY].get()) : ft.Differentiate(out.y.get(), out.letter);
    }
    if (item.kind == KindCode(ItemKind::Polar) && item.trees[kTreeR])
        out.r = Copy(item.trees[kTreeR].get());
    else
        out.r = Sqrt(Add(Square(Copy(out.x.get())), Square(Copy(out.y.get()))));
    out.dr = ft.Differentiate(out.r.get(), out.letter);
    return err::kOk;
}

bool EvaluateCurvePoint(CurveTrees& c, FormulaTranslator& ft, Real v, CurvePoint& out) {
    SlotGuard guard(ft, c.letter);
    ft.SetVariable(SlotOf(c.letter), v);
    out = CurvePoint{};
    if (!EvaluateReal(ft, c.x.get(), out.x) || !EvaluateReal(ft, c.y.get(), out.y)) return false;
    // An undefined r does not fail the point; it falls back to the distance of (x, y).
    if (!EvaluateReal(ft, c.r.get(), out.r)) out.r = std::hypot(out.x, out.y);
    // The point stays valid without a direction; hasDirection only records whether both
    // derivatives had values.
    out.hasDirection = EvaluateReal(ft, c.dx.get(), out.dx) && EvaluateReal(ft, c.dy.get(), out.dy);
    return true;
}

namespace {

bool SegmentEnds(const PlotItem& item, FormulaTranslator& ft, Real& x1, Real& y1, Real& x2, Real& y2) {
    ExprNode* tx = item.trees[kTreeDX].get();
    ExprNode* ty = item.trees[kTreeDY].get();
    if (!tx || !ty) return false;
    SlotGuard guard(ft, op::kLetterT);
    // The ends are the DX and DY trees at t = 0 and t = 1; each EvaluateAt sets t, and the y tree
    // is then read at that same t.
    return EvaluateAt(ft, tx, op::kLetterT, 0, x1) && EvaluateReal(ft, ty, y1) &&
           EvaluateAt(ft, tx, op::kLetterT, 1, x2) && EvaluateReal(ft, ty, y2);
}

}  // namespace

bool GetStraightPiece(const PlotItem& item, FormulaTranslator& ft, StraightPiece& out) {
    out = StraightPiece{};
    if (item.kind == KindCode(ItemKind::Segment)) {
        Real x1, y1, x2, y2;
        if (!SegmentEnds(item, ft, x1, y1, x2, y2)) return false;
        out.xLo = std::min(x1, x2), out.xHi = std::max(x1, x2);
        out.yLo = std::min(y1, y2), out.yHi = std::max(y1, y2);
        if (std::fabs(x1 - x2) <= kEps) {
            out.vertical = true, out.c = x1;
            return true;
        }
        // For ends (0, 1) and (2, 5): slope 2, so f = 1 + 2·(x − 0) and df = 2.
        const Real slope = (y2 - y1) / (x2 - x1);
        out.f = Add(Num(y1), Mul(Num(slope), Sub(Leaf(op::kLetterX), Num(x1))));
        out.df = Num(slope);
        return true;
    }
    if (item.kind != KindCode(ItemKind::Line)) return false;
    Real a, b, c;
    if (!EvaluateReal(ft, item.trees[0].get(), a) || !EvaluateReal(ft, item.trees[1].get(), b) ||
        !EvaluateReal(ft, item.trees[2].get(), c))
        return false;
    // The line is a·x + b·y = c from trees 0, 1 and 2. With b near zero it is x = c / a, and with
    // a also near zero there is no line. For 2x + 4y = 8, f = (8 − 2x) / 4 and df = −0.5.
    if (std::fabs(b) <= kEps) {
        if (std::fabs(a) <= kEps) return false;
        out.vertical = true, out.c = c / a;
        out.yLo = -std::numeric_limits<Real>::infinity(), out.yHi = std::numeric_limits<Real>::infinity();
        return true;
    }
    out.xLo = std::min(item.lower, item.upper), out.xHi = std::max(item.lower, item.upper);
    out.f = Div(Sub(Num(c), Mul(Num(a), Leaf(op::kLetterX))), Num(b));
    out.df = Num(-a / b);
    return true;
}

}  // namespace zv
