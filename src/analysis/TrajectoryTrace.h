#pragma once
// The trace of a trajectory ("traza" of a field): the times its computation
// reaches, its point at a time, the field there, and the point, vector and
// line items built at that point.
#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "ode/TrajectoryRules.h"
#include "plot/CurveDrawing.h"
#include "plot/ItemArray.h"

namespace zv {

inline constexpr int16_t kDerivedTrajectoryPoint = 78;
inline constexpr int16_t kDerivedTrajectoryVector = 79;
inline constexpr int16_t kDerivedTrajectoryLine = 80;

// What the trace of one trajectory of a field needs besides the item.
struct TraceContext {
    FormulaTranslator& ft;
    const WorldMap& map;
    TrajectoryTolerances tol;
};

// The times from the record's start to where its computation ends, lowest
// first; false when the field is not a plane field or the record no dx/dt
// trajectory of it. The stop key ends the computation where it is.
bool ReachedTimes(const PlotItem& field, const ItemAttachment& record, TraceContext& view, Real& first,
                  Real& last, const StopPoll& poll = {});

// The trajectory's point at time t, between the two computed points around
// it. 17 when t lies outside the record's time interval, 6 when the
// computation ended before t.
ErrorCode TrajectoryPointAt(const PlotItem& field, const ItemAttachment& record, TraceContext& view, Real t,
                            Vec3& point);

// The field's vector at the point and time; false where it has none.
bool FieldVectorAt(const PlotItem& field, TraceContext& view, const Vec3& point, Real t, Vec3& vector);

// "punto", "vector", "recta": a parametric item (code 78, 79 or 80, source
// the field) at the point — a small circle of radius `pointRadius`; the
// vector from the point, with its arrow; the line through the point along
// the vector, for s in [-5, 5]. 4 when the array is full, 17 for a vector
// of zero length.
ErrorCode AddTrajectoryTraceItem(ItemArray& items, int field, int16_t code, const Vec3& point, const Vec3& vector,
                                 Real pointRadius, FormulaTranslator& ft, int& newIndex);

}  // namespace zv
