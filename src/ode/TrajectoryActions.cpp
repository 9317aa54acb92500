/*
 * Makes new records on an item and computes each one once, feeding every point to an optional
 * watcher through a sink. Each action builds its record with the TrajectoryRecords makers, runs
 * the matching solver, then inserts the record at the front of the item's attachment list, so the
 * newest record comes first. When a run ends early, the record's end is cut back so that later
 * repaints stop at the same place. TrajectoryEndPoint recomputes a stored record with no poll and
 * no sink, and reports where it ends.
 */
#include "ode/TrajectoryActions.h"

#include <cmath>

#include "ode/TrajectoryRecords.h"
#include "plot/ItemKind.h"

namespace zv {
namespace {

// Adds one direction (-1 or +1). The watcher's Begin is called before tracing starts. The record
// is built before it is inserted, so its serial comes from the previous front record.
int16_t AddOneField(PlotItem& item, const FieldStart& s, int direction, FormulaTranslator& ft,
                    const TrajectoryRoom& room, const TrajectoryTolerances& tol, const StopPoll& poll, RecordWatcher* watcher) {
    ItemAttachment a = MakeFieldRecord(item, s.start, s.t0, s.duration, direction);
    a.colour = s.colour;
    a.penWidth = s.width;
    if (s.keepTexts) KeepStartTexts(a, s.texts);
    TrajectorySink sink;
    if (watcher) {
        watcher->Begin(a);
        sink = [watcher](Real t, const Vec3& p) { watcher->Point(t, p); };
    }
    const TrajectoryResult r = TraceFieldRecord(item, a, ft, room, tol, poll, sink);
    // Only a stop-key ending replaces the planned end. For example, with t0 0, a duration of 10
    // and a stop at t 3.2, the record keeps 3.2 instead of 10; every other ending keeps t0 + 10.
    if (r.end == TrajectoryEnd::StopKey) a.tEnd = r.t;
    // Inserting at the front keeps the newest record first, and RecordBase numbers the next record
    // from front().serial + 1.
    item.attachments.insert(item.attachments.begin(), a);
    return r.end == TrajectoryEnd::StopKey ? r.key : 0;
}

}  // namespace

// For example, 3 gives 3, while 2.5, 0 and 30 each give 1.
int16_t TrajectoryPenWidth(Real typed) {
    const IntegerTest n = IsInteger(Complex(typed));
    return n.ok && n.n >= 1 && n.n <= 25 ? static_cast<int16_t>(n.n) : 1;
}

int16_t AddFieldTrajectory(PlotItem& item, const FieldStart& s, FormulaTranslator& ft, const TrajectoryRoom& room,
                           const TrajectoryTolerances& tol, const StopPoll& poll, RecordWatcher* watcher) {
    // For Backward and Both, the backward record runs first. A stop key there returns at once, so
    // "ambos" then adds no forward record.
    if (s.direction != FieldDirection::Forward)
        if (const int16_t key = AddOneField(item, s, -1, ft, room, tol, poll, watcher)) return key;
    // For Both, the forward record is inserted after the backward one, so it ends up in front of
    // it.
    if (s.direction != FieldDirection::Backward) return AddOneField(item, s, +1, ft, room, tol, poll, watcher);
    return 0;
}

// The sink turns each solver point into a watcher call: points inside the view go to Point with x
// as t and z set to 0, and points outside go to Gap, so the watched line breaks.
int16_t AddSlopeSolution(PlotItem& item, Real x, Real y, Real h, int32_t steps, SlopeMethod method, int16_t colour,
                         int16_t width, FormulaTranslator& ft, const WorldMap& map, const TrajectoryTolerances& tol,
                         const StopPoll& poll, RecordWatcher* watcher) {
    ItemAttachment a = MakeSlopeRecord(item, x, y, h, steps, method);
    a.colour = colour;
    a.penWidth = width;
    SlopeSink sink;
    if (watcher) {
        watcher->Begin(a);
        sink = [watcher](Real px, Real py, bool in) {
            if (in) watcher->Point(px, {px, py, 0});
            else watcher->Gap();
        };
    }
    const SlopeResult r = SolveSlopeRecord(item, a, ft, map, tol, poll, sink);
    // Repaints stop where this computation stopped.
    a.tEnd = static_cast<Real>(r.steps < 2 ? 2 : r.steps);
    item.attachments.insert(item.attachments.begin(), a);
    return r.end == TrajectoryEnd::StopKey ? r.key : 0;
}

SequenceOutcome AddSequence(PlotItem& item, const SequenceStart& s, FormulaTranslator& ft, const TrajectoryRoom& room,
                            const StopPoll& poll, RecordWatcher* watcher) {
    ItemAttachment a = MakeSequenceRecord(item, s.start, s.terms);
    a.colour = s.colour;
    a.penWidth = s.pointSize;
    if (s.keepTexts) KeepStartTexts(a, s.texts);
    if (watcher) watcher->Begin(a);
    // The watcher may be null here, so the sink checks it on every term.
    const SequenceOutcome r = RunSequence(item, a, ft, room, poll, [watcher](int32_t n, const Vec3& p) {
        if (watcher) watcher->Point(n, p);
    });
    // Repaints stop where this computation stopped.
    if (r.key != 0) a.tEnd = r.terms;
    item.attachments.insert(item.attachments.begin(), a);
    return r;
}

// Recomputes the record from its initial data, with no stop poll and no sink. The point and t are
// written even when the result is false, which happens only when the step limit ended the
// computation.
bool TrajectoryEndPoint(const PlotItem& item, const ItemAttachment& record, FormulaTranslator& ft,
                        const WorldMap& map, const TrajectoryRoom& room, const TrajectoryTolerances& tol, Vec3& point,
                        Real& t) {
    if (item.kind == KindCode(ItemKind::SlopeField)) {
        const SlopeResult r = SolveSlopeRecord(item, record, ft, map, tol, {}, {});
        point = {r.x, r.y, 0};
        // For a dy/dx record the reported time is its final x.
        t = r.x;
        return r.end != TrajectoryEnd::StepLimit;
    }
    const TrajectoryResult r = TraceFieldRecord(item, record, ft, room, tol, {}, {});
    point = r.point;
    t = r.t;
    return r.end != TrajectoryEnd::StepLimit;
}

}  // namespace zv
