/*
 * Answers queries about one trajectory record of a plane vector field and builds items at the
 * point found. ReachedTimes and TrajectoryPointAt both rerun TraceFieldRecord from the record's
 * current start, as CurrentStart gives it. The first uses only the end time, and the second
 * watches each computed point. FieldVectorAt gives the field's velocity at a point.
 * AddTrajectoryTraceItem turns a point and a vector into a new locked parametric item whose source
 * is the field. Every query shares the translator, map and tolerances carried in a TraceContext.
 */
#include "analysis/TrajectoryTrace.h"

#include <cmath>
#include <numbers>

#include "analysis/Construction.h"
#include "analysis/TreeBuild.h"
#include "ode/ItemFields.h"
#include "ode/TrajectoryRecords.h"

namespace zv {

using namespace build;

namespace {

bool IsPlaneTrajectory(const PlotItem& field, const ItemAttachment& record) {
    // The record belongs to the field when its type modulo 1000 equals the field's kind code.
    return field.kind == KindCode(ItemKind::VectorField) && record.type % 1000 == field.kind;
}

}  // namespace

bool ReachedTimes(const PlotItem& field, const ItemAttachment& record, TraceContext& view, Real& first,
                  Real& last, const StopPoll& poll) {
    if (!IsPlaneTrajectory(field, record)) return false;
    const ItemAttachment now = CurrentStart(record, view.ft);
    // The trace runs with an empty point callback, so only its end time r.t is used. min and max
    // order the times, so a backward run also works. Example: tStart = 2 and r.t = −3 give first =
    // −3 and last = 2.
    const TrajectoryResult r = TraceFieldRecord(field, record, view.ft, view.map, view.tol, poll, {});
    first = std::fmin(now.tStart, r.t);
    last = std::fmax(now.tStart, r.t);
    return std::isfinite(first) && std::isfinite(last);
}

ErrorCode TrajectoryPointAt(const PlotItem& field, const ItemAttachment& record, TraceContext& view, Real t,
                            Vec3& point) {
    if (!IsPlaneTrajectory(field, record)) return err::kSeleccioneAlgo;
    const ItemAttachment now = CurrentStart(record, view.ft);
    // The negated range test also rejects a NaN t.
    if (!(t >= std::fmin(now.tStart, now.tEnd) && t <= std::fmax(now.tStart, now.tEnd))) return err::kFueraDeLimites;
    const Real sign = now.tEnd < now.tStart ? -1 : 1;
    bool found = false, havePrevious = false;
    Real previousT = 0;
    Vec3 previous;
    // Once t is passed the computation is told to stop, as by the stop key.
    const StopPoll passed = [&found] { return static_cast<int16_t>(found ? 83 : 0); };
    TraceFieldRecord(field, record, view.ft, view.map, view.tol, passed, [&](Real s, const Vec3& p) {
        if (found) return;
        // Selects the first computed point at or past t in the direction of integration. Example
        // going backward (sign −1) with t = 1.5: s = 1.4 gives −1·(−0.1) = 0.1 ≥ 0.
        if (sign * (s - t) >= 0) {
            if (!havePrevious || s == previousT) {
                point = p;
            } else {
                // Linear interpolation between the two samples around t. Example: previousT = 1, s
                // = 2, t = 1.25 give w = 0.25. The earlier branch handles the first sample and
                // equal times, which would divide by zero here.
                const Real w = (t - previousT) / (s - previousT);
                point = {previous.x + w * (p.x - previous.x), previous.y + w * (p.y - previous.y),
                         previous.z + w * (p.z - previous.z)};
            }
            found = true;
            return;
        }
        previous = p, previousT = s, havePrevious = true;
    });
    return found ? err::kOk : err::kDatosInconsistentes;
}

bool FieldVectorAt(const PlotItem& field, TraceContext& view, const Vec3& point, Real t, Vec3& vector) {
    if (field.kind != KindCode(ItemKind::VectorField)) return false;
    VectorFieldSystem system(field, view.ft, view.map);
    // Only the x and y components must be finite. z is not checked.
    return system.Velocity(point, t, vector) && std::isfinite(vector.x) && std::isfinite(vector.y);
}

ErrorCode AddTrajectoryTraceItem(ItemArray& items, int field, int16_t code, const Vec3& p, const Vec3& v,
                                 Real pointRadius, FormulaTranslator& ft, int& newIndex) {
    if (field < 0 || field >= items.Count()) return err::kSeleccioneAlgo;
    if (!items.HasRoom()) return err::kNoHayEspacio;
    // The point item ignores v. A vector or line item needs a plane length of at least kEps.
    if (code != kDerivedTrajectoryPoint && !(std::hypot(v.x, v.y) >= kEps)) return err::kFueraDeLimites;
    Construction con = StartFrom(items.Item(field), KindCode(ItemKind::Parametric), code, static_cast<int16_t>(field));
    // along(base, dir) gives base + dir·t.
    const auto along = [&](Real base, Real dir) { return Add(Num(base), Mul(Num(dir), Leaf(op::kLetterT))); };
    if (code == kDerivedTrajectoryPoint) {
        // A circle of radius pointRadius around p, traced as t runs over [0, 2π].
        con.SetFormula(0, Add(Num(p.x), Mul(Num(pointRadius), Fn(op::kCos, Leaf(op::kLetterT)))));
        con.SetFormula(1, Add(Num(p.y), Mul(Num(pointRadius), Fn(op::kSin, Leaf(op::kLetterT)))));
        con.item.lower = 0, con.item.upper = 2 * std::numbers::pi_v<Real>;
    } else {
        con.SetFormula(0, along(p.x, v.x));
        con.SetFormula(1, along(p.y, v.y));
        const bool vector = code == kDerivedTrajectoryVector;
        // A vector runs over t in [0, 1], from p to p + v, with its arrow at t = 1. A line runs
        // over [−5, 5].
        con.item.lower = vector ? 0 : -5, con.item.upper = vector ? 1 : 5;
        if (vector) con.item.ArrowAtT() = 1, con.item.ParametricArrowT() = 1;
    }
    con.item.lockedInterval = 1;
    return AppendConstruction(items, std::move(con), ft, newIndex);
}

}  // namespace zv
