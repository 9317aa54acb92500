/*
 * Finds local extremes as zeros of a coordinate's derivative. Prepare puts the derivative tree and
 * the item's interval into a CellRule. ScanCells or ScanWholePass then finds the parameter roots,
 * and At evaluates the curve point at each one. NextExtreme advances the caller's nextCell, so
 * repeated calls step through the extremes.
 */
#include "analysis/ExtremeSearch.h"

#include "analysis/ItemCurves.h"

namespace zv {
namespace {

struct ExtremeProblem {
    CurveTrees c;
    CellRule rule;
    Real lo = 0, hi = 0;
};

ErrorCode Prepare(const PlotItem& item, FormulaTranslator& ft, ExtremeOf of, ExtremeProblem& p) {
    if (ErrorCode e = GetCurveTrees(item, ft, p.c)) return e;
    const bool explicitItem = item.kind == KindCode(ItemKind::Explicit);
    // Explicit items have only y extremes; X and R are refused.
    if (explicitItem && of != ExtremeOf::Y) return err::kSeleccioneAlgo;
    p.rule.f = of == ExtremeOf::Y ? p.c.dy.get() : of == ExtremeOf::X ? p.c.dx.get() : p.c.dr.get();
    if (!p.rule.f) return err::kSeleccioneAlgo;
    p.rule.letter = p.c.letter;
    p.lo = item.lower, p.hi = item.upper;
    // The bisection width is a kEps fraction of the interval: [0, 10] gives 10·kEps.
    p.rule.tolerance = (p.hi - p.lo) * kEps;
    return err::kOk;
}

Extreme At(FormulaTranslator& ft, ExtremeProblem& p, Real t) {
    CurvePoint pt;
    // A root where the curve point is undefined reports kNoSeEncontro together with its parameter.
    if (!EvaluateCurvePoint(p.c, ft, t, pt)) return {err::kNoSeEncontro, 0, 0, 0, t};
    return {err::kOk, pt.x, pt.y, pt.r, t};
}

}  // namespace

int16_t ExtremeKey(int16_t kind, ExtremeOf of) {
    if (kind == KindCode(ItemKind::Explicit)) return 30;
    return of == ExtremeOf::Y ? 31 : of == ExtremeOf::X ? 32 : 33;
}

const char* ExtremeLabelTail(int16_t kind, ExtremeOf of) {
    if (kind == KindCode(ItemKind::Explicit)) return " y: (x,y)";
    return of == ExtremeOf::Y ? " y: (x,y,r,t)" : of == ExtremeOf::X ? " x: (x,y,r,t)" : " r: (x,y,r,t)";
}

Extreme NextExtreme(const PlotItem& item, FormulaTranslator& ft, ExtremeOf of, int& nextCell) {
    ExtremeProblem p;
    if (ErrorCode e = Prepare(item, ft, of, p)) return {e};
    const ScanOutcome o = ScanCells(ft, p.rule, p.lo, p.hi, nextCell);
    if (!o.found) return {NothingFoundCode(o)};
    return At(ft, p, o.root);
}

std::vector<Extreme> AllExtremes(const PlotItem& item, FormulaTranslator& ft, ExtremeOf of) {
    ExtremeProblem p;
    if (ErrorCode e = Prepare(item, ft, of, p)) return {{e}};
    int flat = 0;
    const std::vector<Real> roots = ScanWholePass(ft, p.rule, p.lo, p.hi, &flat);
    // With no roots, more than kTooManyFlatCells flat cells gives kDemasiado; otherwise the result
    // is kNoSeEncontro.
    if (roots.empty()) return {{flat > kTooManyFlatCells ? err::kDemasiado : err::kNoSeEncontro}};
    std::vector<Extreme> out;
    for (Real t : roots) out.push_back(At(ft, p, t));
    return out;
}

}  // namespace zv
