/*
 * Splits [lo, hi] into kScanCells equal cells and bisects each one, stopping at the first accepted
 * root. The caller's nextCell cursor survives between calls, so a search can go on where it
 * stopped within a cell budget. ScanWholePass drives it until every cell has been visited once and
 * collects the roots.
 */
#include "analysis/CellScan.h"

#include <cmath>

#include "analysis/BisectRoot.h"
#include "base/ErrorCodes.h"

namespace zv {

ScanOutcome ScanCells(FormulaTranslator& ft, const CellRule& rule, Real lo, Real hi, int& nextCell, int maxCells) {
    ScanOutcome out;
    const Real d = (hi - lo) / kScanCells;
    // A cursor out of range starts over at cell 0.
    if (nextCell < 0 || nextCell >= kScanCells) nextCell = 0;
    for (int n = 0; n < maxCells && n < kScanCells; ++n) {
        const int k = nextCell;
        nextCell = (nextCell + 1) % kScanCells;
        ++out.cellsExamined;
        const Real a = lo + k * d;
        // The last cell ends exactly at hi, so rounding in k * d leaves no gap.
        const Real b = k == kScanCells - 1 ? hi : a + d;
        const RootResult r = BisectRoot(ft, rule.f, rule.letter, a, b, rule.tolerance);
        if (r.code == rootcode::kFlatEnd) {
            ++out.flatCells;
            continue;
        }
        if (r.code == rootcode::kFound) {
            if (!rule.acceptRoot || rule.acceptRoot(r.root)) {
                out.found = true, out.root = r.root;
                return out;
            }
            continue;
        }
        // With no root of f here, a root of df that acceptTouch approves is tried; both callbacks
        // must be set.
        if (!rule.acceptTouch || !rule.df) continue;
        const RootResult t = BisectRoot(ft, rule.df, rule.letter, a, b, rule.tolerance);
        if (t.code == rootcode::kFound && rule.acceptTouch(t.root)) {
            out.found = true, out.root = t.root;
            return out;
        }
    }
    return out;
}

int NothingFoundCode(const ScanOutcome& outcome) {
    return outcome.flatCells > kTooManyFlatCells ? err::kDemasiado : err::kNoSeEncontro;
}

std::vector<Real> ScanWholePass(FormulaTranslator& ft, const CellRule& rule, Real lo, Real hi, int* flatCells) {
    std::vector<Real> roots;
    int next = 0, left = kScanCells, flat = 0;
    // Roots closer than 1e-13 of the range count as one: for a range of 10 that is 1e-12. Only the
    // last root is compared, since cells are visited in increasing order from 0.
    const Real same = std::fabs(hi - lo) * 1e-13L;
    while (left > 0) {
        // Each call returns at its first root, so the loop resumes from next with the cells still
        // left.
        const ScanOutcome o = ScanCells(ft, rule, lo, hi, next, left);
        left -= o.cellsExamined;
        flat += o.flatCells;
        if (o.found && (roots.empty() || std::fabs(roots.back() - o.root) > same)) roots.push_back(o.root);
    }
    if (flatCells) *flatCells = flat;
    return roots;
}

}  // namespace zv
