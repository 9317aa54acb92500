/*
 * Finds zeros of an explicit item or a straight item by scanning cells of its x-interval, with f′
 * taken from the item, derived, or given by the piece. Prepare builds a ZeroProblem whose rule
 * holds raw pointers into the problem's own trees, so each search keeps the problem alive through
 * the scan. A vertical piece skips the scan and answers x = c, y = 0 when its y-range covers 0.
 * NextZero moves the caller's cell counter on; AllZeros runs one pass from cell 0.
 */
#include "analysis/ZeroSearch.h"

#include <cmath>

#include "analysis/ItemCurves.h"
#include "analysis/SlotGuard.h"
#include "analysis/TreeBuild.h"
#include "plot/CompileItem.h"

namespace zv {
namespace {

// One zero problem: f over [lo, hi] with its rule, or a vertical piece.
struct ZeroProblem {
    Tree f, df;
    Real lo = 0, hi = 0;
    bool vertical = false;
    FoundPoint verticalZero;
    CellRule rule;
};

ErrorCode Prepare(const PlotItem& item, FormulaTranslator& ft, Real halfHeight, ZeroProblem& p) {
    if (item.kind == KindCode(ItemKind::Explicit)) {
        if (!item.trees[kTreeY]) return err::kSeleccioneAlgo;
        p.f = build::Copy(item.trees[kTreeY].get());
        // The item's own derivative tree is preferred; otherwise d/dx of the copied y tree is
        // used.
        p.df = item.trees[kTreeDY] ? build::Copy(item.trees[kTreeDY].get()) : ft.Differentiate(p.f.get(), op::kLetterX);
        p.lo = item.lower, p.hi = item.upper;
    } else if (item.kind == KindCode(ItemKind::Segment) || item.kind == KindCode(ItemKind::Line)) {
        StraightPiece s;
        if (!GetStraightPiece(item, ft, s)) return err::kSeleccioneAlgo;
        if (s.vertical) {
            p.vertical = true;
            // A vertical piece that misses y = 0 keeps the default code, kNoSeEncontro.
            if (s.yLo <= 0 && 0 <= s.yHi) p.verticalZero = {err::kOk, s.c, 0};
            return err::kOk;
        }
        p.f = std::move(s.f), p.df = std::move(s.df);
        p.lo = s.xLo, p.hi = s.xHi;
    } else {
        return err::kSeleccioneAlgo;
    }
    FormulaTranslator* t = &ft;
    ExprNode* f = p.f.get();
    // Both tolerances scale with the interval: for [0, 10] each is 10 × kEps.
    const Real touch = (p.hi - p.lo) * kEps;
    p.rule.f = f;
    p.rule.df = p.df.get();
    p.rule.letter = op::kLetterX;
    p.rule.tolerance = (p.hi - p.lo) * kEps;
    // acceptRoot rejects a root whose |f| is not below the view half-height.
    p.rule.acceptRoot = [t, f, halfHeight](Real x) {
        SlotGuard g(*t, op::kLetterX);
        Real v;
        return EvaluateAt(*t, f, op::kLetterX, x, v) && std::fabs(v) < halfHeight;
    };
    p.rule.acceptTouch = [t, f, touch](Real x) {
        SlotGuard g(*t, op::kLetterX);
        Real v;
        return EvaluateAt(*t, f, op::kLetterX, x, v) && std::fabs(v) < touch;
    };
    return err::kOk;
}

FoundPoint At(FormulaTranslator& ft, ZeroProblem& p, Real x) {
    SlotGuard g(ft, op::kLetterX);
    FoundPoint r{err::kOk, x, 0};
    // A failed evaluation still reports the root, with y shown as 0.
    if (!EvaluateAt(ft, p.f.get(), op::kLetterX, x, r.y)) r.y = 0;
    return r;
}

}  // namespace

FoundPoint NextZero(const PlotItem& item, FormulaTranslator& ft, Real viewHalfHeight, int& nextCell) {
    ZeroProblem p;
    if (ErrorCode e = Prepare(item, ft, viewHalfHeight, p)) return {e, 0, 0};
    if (p.vertical) return p.verticalZero;
    const ScanOutcome o = ScanCells(ft, p.rule, p.lo, p.hi, nextCell);
    if (!o.found) return {NothingFoundCode(o), 0, 0};
    return At(ft, p, o.root);
}

std::vector<FoundPoint> AllZeros(const PlotItem& item, FormulaTranslator& ft, Real viewHalfHeight) {
    ZeroProblem p;
    if (ErrorCode e = Prepare(item, ft, viewHalfHeight, p)) return {{e, 0, 0}};
    if (p.vertical) return {p.verticalZero};
    int flat = 0;
    const std::vector<Real> roots = ScanWholePass(ft, p.rule, p.lo, p.hi, &flat);
    // With no roots, more flat cells than kTooManyFlatCells gives kDemasiado; otherwise
    // kNoSeEncontro.
    if (roots.empty()) return {{flat > kTooManyFlatCells ? err::kDemasiado : err::kNoSeEncontro, 0, 0}};
    std::vector<FoundPoint> out;
    for (Real x : roots) out.push_back(At(ft, p, x));
    return out;
}

}  // namespace zv
