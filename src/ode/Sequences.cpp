#include "ode/Sequences.h"

#include <cmath>
#include <deque>

#include "formula/OpCodes.h"
#include "ode/ItemFields.h"
#include "ode/TrajectoryRecords.h"
#include "plot/CompileItem.h"

namespace zv {
namespace {

constexpr int Slot(op::Code letter) { return static_cast<int>(letter) - op::kAt; }

// A repetition is looked for among this many terms before the newest: long
// enough for any period one could see, short enough to stay cheap.
constexpr std::size_t kPeriodWindow = 1000;

struct Term {
    int32_t n;
    Real x, y;
};

bool SameTerm(const Term& a, Real x, Real y) {
    return std::fabs(a.x - x) <= kCoordEps && std::fabs(a.y - y) <= kCoordEps;
}

}  // namespace

int32_t SequenceTerms(const ItemAttachment& record) {
    return std::isfinite(record.tEnd) && record.tEnd >= 0 && record.tEnd <= 1e9L
               ? static_cast<int32_t>(std::llround(record.tEnd))
               : 0;
}

SequenceOutcome RunSequence(const PlotItem& item, const ItemAttachment& stored, FormulaTranslator& ft,
                            const WorldMap& map, const StopPoll& poll, const SequenceSink& sink) {
    SequenceOutcome out;
    const ItemAttachment record = CurrentStart(stored, ft);
    TraceSlots slots(ft);
    const int x = Slot(op::kLetterX), y = Slot(op::kLetterY), z = Slot(op::kLetterZ);
    ExprNode* fx = item.trees[kTreeX].get();
    ExprNode* fy = item.trees[kTreeY].get();
    const bool complexForm = item.ComplexForm() != 0;
    if (!fx || (!complexForm && !fy)) return out;
    std::deque<Term> earlier;
    Real px = record.start.x, py = record.start.y;
    const int32_t terms = SequenceTerms(stored);
    for (int32_t n = 0;; ++n) {
        out.terms = n;
        if (out.period == 0) {
            for (const Term& t : earlier)
                if (SameTerm(t, px, py)) {
                    out.period = n - t.n;
                    break;
                }
            earlier.push_back({n, px, py});
            if (earlier.size() > kPeriodWindow) earlier.pop_front();
        }
        const bool in = map.Contains({px, py});
        if (!in && item.windowLimit) break;
        if (sink) sink(n, px, py, in);
        if (n >= terms) break;
        Real nx = 0, ny = 0;
        bool defined = false;
        if (complexForm) {
            ft.Store().slots[z] = Complex(px, py);
            ft.SetVariable(x, px);
            ft.SetVariable(y, py);
            defined = ft.EvaluateTree(fx);
            nx = fx->value.re;
            ny = fx->value.im;
        } else {
            ft.SetVariable(x, px);
            ft.SetVariable(y, py);
            defined = ft.EvaluateTree(fx);
            nx = fx->value.re;
            defined = defined && ft.EvaluateTree(fy);
            ny = fy->value.re;
        }
        if (!defined || !std::isfinite(nx) || !std::isfinite(ny)) {
            out.stoppedAt = n + 1;
            break;
        }
        px = nx;
        py = ny;
        if (poll)
            if (const int16_t key = poll()) {
                out.key = key;
                break;
            }
    }
    return out;
}

}  // namespace zv
