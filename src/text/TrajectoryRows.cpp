#include "text/TrajectoryRows.h"

#include <array>

#include "ode/Sequences.h"
#include "ode/TrajectoryRecords.h"

namespace zv {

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
            RunSequence(item, record, ft, map, poll, [&](int32_t n, Real x, Real y, bool) {
                if (!full) full = !sink(std::array<Real, 3>{static_cast<Real>(n), x, y});
            });
        }
    };
}

}  // namespace zv
