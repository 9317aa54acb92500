/*
 * Bisection root finder over one letter of a formula tree: both ends are probed first, the case of
 * no sign change is sorted out, then the interval is halved on the side that keeps the sign
 * change, and the result code is judged from the tree's value at the final probe.
 */
#include "analysis/BisectRoot.h"

#include <cmath>

#include "analysis/SlotGuard.h"

namespace zv {

RootResult BisectRoot(FormulaTranslator& ft, ExprNode* tree, op::Code letter, Real a, Real b, Real tolerance) {
    // Restores the letter's slot on every return below, including the early kUndefined ones.
    SlotGuard guard(ft, letter);
    RootResult r;
    bool done = false;
    Real fa = 0, fb = 0;
    Real atRoot = 0;
    if (!EvaluateAt(ft, tree, letter, a, fa)) return {rootcode::kUndefined, a};
    // An end whose value is already below kEps is taken as the root; a wins over b when both are.
    if (std::fabs(fa) < kEps) r.root = a, atRoot = fa, done = true;
    const bool aPositive = fa > 0;
    if (!EvaluateAt(ft, tree, letter, b, fb)) return {rootcode::kUndefined, b};
    if (!done && std::fabs(fb) < kEps) r.root = b, atRoot = fb, done = true;
    // Equal signs at both ends: kFlatEnd when an end was zero, kNoSignChange otherwise.
    if ((fb > 0) == aPositive) {
        r.code = done ? rootcode::kFlatEnd : rootcode::kNoSignChange;
        return r;
    }
    for (int halvings = 0; !done; ++halvings) {
        const Real m = (a + b) / 2;
        r.root = m;
        Real fm = 0;
        if (!EvaluateAt(ft, tree, letter, m, fm)) return {rootcode::kUndefined, m};
        atRoot = fm;
        if ((fm > 0) == aPositive)
            a = m;
        else
            b = m;
        // Width 1 with tolerance 1e-6 stops after 20 halvings, since 2^-20 is about 9.5e-7.
        done = b - a < tolerance || halvings >= 100;
    }
    // Judged at the root itself: a zero found at a cell's end is a zero.
    r.code = std::fabs(atRoot) > 1e-5L ? rootcode::kNotSmall : rootcode::kFound;
    return r;
}

}  // namespace zv
