/*
 * Makes the tables' trajectory driver: a closure that reruns one record's computation with the
 * window's translator, map and tolerances and passes each computed point to the table's sink as a
 * row. The item's kind picks the solver. Once the sink reports a full table, the shared flag makes
 * the stop poll return the stop key, so the solver ends early.
 */
#include "text/TrajectoryRows.h"

#include <array>
#include <span>

#include "ode/Sequences.h"
#include "ode/TrajectoryRecords.h"

namespace zv {

TrajectoryDriver WindowTrajectoryDriver(FormulaTranslator& ft, const WorldMap& map, TrajectoryRoomFinder roomOf,
                                        const TrajectoryTolerances& tol) {
    // The closure holds references to ft, map and tol but owns its own roomOf.
    return [&ft, &map, &tol, roomOf = std::move(roomOf)](const PlotItem& item, const ItemAttachment& record,
                                                         const TrajectoryRowSink& sink) {
        bool full = false;
        // A full table stops the computation as the stop key would.
        const StopPoll poll = [&full] { return static_cast<int16_t>(full ? kStopKey : 0); };
        // Space rows carry z as well.
        const std::size_t columns = IsSpaceOdeKind(item.kind) ? 4 : 3;
        // After the table is full, points the solver still delivers before it next polls are
        // dropped. A plane row uses three of the four values (first value, x, y), and a space row
        // uses all four.
        const auto row = [&](Real first, const Vec3& p) {
            if (full) return;
            const std::array<Real, 4> values{first, p.x, p.y, p.z};
            full = !sink(std::span<const Real>(values.data(), columns));
        };
        if (item.kind == KindCode(ItemKind::SlopeField)) {
            // dy/dx solutions give two-column rows, and the third argument is ignored.
            SolveSlopeRecord(item, record, ft, map, tol, poll, [&](Real x, Real y, bool) {
                if (!full) full = !sink(std::array<Real, 2>{x, y});
            });
        } else if (item.kind == KindCode(ItemKind::VectorField) || item.kind == KindCode(ItemKind::SpaceField)) {
            TraceFieldRecord(item, record, ft, roomOf(item), tol, poll, row);
        } else if (item.kind == KindCode(ItemKind::Recursion) || item.kind == KindCode(ItemKind::SpaceRecursion)) {
            RunSequence(item, record, ft, roomOf(item), poll,
                        [&](int32_t n, const Vec3& p) { row(static_cast<Real>(n), p); });
        }
    };
}

TrajectoryDriver PlaneTrajectoryDriver(FormulaTranslator& ft, const WorldMap& map, const TrajectoryTolerances& tol) {
    // The plane's room depends only on the item and the map.
    return WindowTrajectoryDriver(ft, map, [&map](const PlotItem& item) { return PlaneRoom(item, map); }, tol);
}

}  // namespace zv
