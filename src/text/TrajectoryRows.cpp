#include "text/TrajectoryRows.h"

#include <array>
#include <cmath>

#include "formula/OpCodes.h"
#include "ode/FieldDrawer.h"
#include "ode/TrajectoryRecords.h"
#include "plot/CompileItem.h"

namespace zv {

namespace {

constexpr int Slot(op::Code letter) { return static_cast<int>(letter) - op::kAt; }

// The terms of a recursion from the record's start, as its drawing visits
// them: up to the record's count, ending at a term without a value or, when
// the item keeps to the window, at the first term outside it.
void SequenceRows(const PlotItem& item, const ItemAttachment& record, FormulaTranslator& ft, const WorldMap& map,
                  const TrajectoryRowSink& sink) {
    const VariableStore saved = ft.Store();
    ExprNode* fx = item.trees[kTreeX].get();
    ExprNode* fy = item.trees[kTreeY].get();
    const bool complexForm = item.ComplexForm() != 0;
    if (fx && (complexForm || fy)) {
        Real x = record.start.x, y = record.start.y;
        const int32_t terms = SequenceTerms(record);
        for (int32_t n = 0; n <= terms; ++n) {
            if (item.windowLimit && !map.Contains({x, y})) break;
            if (!sink(std::array<Real, 3>{static_cast<Real>(n), x, y}) || n == terms) break;
            if (complexForm) ft.Store().slots[static_cast<std::size_t>(Slot(op::kLetterZ))] = Complex(x, y);
            ft.SetVariable(Slot(op::kLetterX), x);
            ft.SetVariable(Slot(op::kLetterY), y);
            if (!ft.EvaluateTree(fx)) break;
            Real nx = fx->value.re, ny = fx->value.im;
            if (!complexForm) {
                if (!ft.EvaluateTree(fy)) break;
                ny = fy->value.re;
            }
            if (!std::isfinite(nx) || !std::isfinite(ny)) break;
            x = nx;
            y = ny;
        }
    }
    ft.Store() = saved;
}

}  // namespace

TrajectoryDriver PlaneTrajectoryDriver(FormulaTranslator& ft, const WorldMap& map, const TrajectoryTolerances& tol) {
    return [&ft, &map, &tol](const PlotItem& item, const ItemAttachment& record, const TrajectoryRowSink& sink) {
        bool full = false;
        // A full table stops the computation as the stop key would.
        const StopPoll poll = [&full] { return static_cast<int16_t>(full ? kStopKey : 0); };
        if (item.kind == KindCode(ItemKind::SlopeField)) {
            SolveSlopeRecord(item, record, ft, map, tol, poll, [&](Real x, Real y, bool) {
                if (!full) full = !sink(std::array<Real, 2>{x, y});
            });
        } else if (item.kind == KindCode(ItemKind::VectorField)) {
            TraceFieldRecord(item, record, ft, map, tol, poll, [&](Real t, const Vec3& p) {
                if (!full) full = !sink(std::array<Real, 3>{t, p.x, p.y});
            });
        } else if (item.kind == KindCode(ItemKind::Recursion)) {
            SequenceRows(item, record, ft, map, sink);
        }
    };
}

}  // namespace zv
