/*
 * Estimates a region's centroid: random darts fall uniformly over the view rectangle, a dart is
 * kept where every listed inequality holds, and the kept points are averaged. The x and y variable
 * slots are overwritten for each dart and restored by the two guards.
 */
#include "analysis/Centroid.h"

#include "analysis/SlotGuard.h"
#include "plot/CompileItem.h"

namespace zv {

DartsResult ThrowDarts(const std::vector<ActiveInequality>& inequalities, FormulaTranslator& ft,
                       const ViewRect& view, int32_t darts, RandomSource& random, const StopPoll& poll) {
    DartsResult out;
    if (inequalities.empty()) {
        out.code = err::kPorLoMenosUno;
        return out;
    }
    if (darts < 1) {
        out.code = err::kValorPositivo;
        return out;
    }
    SlotGuard gx(ft, op::kLetterX), gy(ft, op::kLetterY);
    Real sx = 0, sy = 0;
    for (int32_t i = 0; i < darts; ++i) {
        // The stop poll is asked only once per 64 darts, at i = 63, 127 and so on.
        if (i % 64 == 63 && StopRequested(poll)) {
            out.interrupted = true;
            break;
        }
        const Real x = random.Uniform(view.xMin, view.xMax), y = random.Uniform(view.yMin, view.yMax);
        ft.SetVariable(SlotOf(op::kLetterX), x);
        ft.SetVariable(SlotOf(op::kLetterY), y);
        bool inside = true;
        for (const ActiveInequality& q : inequalities) {
            Real v;
            // A missing item or an undefined value rejects the dart. A NaN fails both comparisons,
            // so it never counts as inside.
            if (!q.item || !EvaluateReal(ft, q.item->trees[kTreeR].get(), v) || (q.less ? !(v < 0) : !(v > 0))) {
                inside = false;
                break;
            }
        }
        if (!inside) continue;
        out.kept.push_back({x, y});
        sx += x, sy += y;
    }
    if (out.kept.empty()) {
        out.code = err::kNoSeEncontro;
        return out;
    }
    out.meanX = sx / static_cast<Real>(out.kept.size());
    out.meanY = sy / static_cast<Real>(out.kept.size());
    return out;
}

}  // namespace zv
