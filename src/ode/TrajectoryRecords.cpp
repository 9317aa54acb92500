/*
 * Builds trajectory records from dialog values and recomputes them from their initial data.
 * RecordBase fills in the fields shared by every kind, and each maker adds its own fields.
 * KeepStartTexts raises the type above 1000, and CurrentStart then re-evaluates the start from the
 * stored texts. TraceFieldRecord resolves the start, sets the record's family parameter through a
 * RecordParameter held for the whole call, and integrates with FieldRules. SolveSlopeRecord maps
 * the record's fields onto SlopeRules, with the bounds taken from the map's view.
 */
#include "ode/TrajectoryRecords.h"

#include <cmath>

#include "ode/ItemFields.h"
#include "plot/ItemKind.h"

namespace zv {
namespace {

ItemAttachment RecordBase(const PlotItem& item) {
    ItemAttachment a;
    // The item's trajectory colour is used when it is positive; otherwise the record takes the
    // item's own colour.
    a.colour = item.TrajectoryColour() > 0 ? item.TrajectoryColour() : item.colour;
    a.penWidth = 1;
    // New records are inserted at the front, so the front record holds the highest serial. An
    // empty list starts the numbering at 0.
    a.serial = static_cast<int16_t>(item.attachments.empty() ? 0 : item.attachments.front().serial + 1);
    const int slot = FamilySlot(item);
    // A negative family slot is stored as 0. RecordParameter treats 0 as having no parameter,
    // because it needs a slot from 1 to 26.
    a.engine2 = static_cast<int16_t>(slot >= 0 ? slot : 0);
    return a;
}

// Sets the family parameter to the record's value while it is computed.
class RecordParameter {
public:
    RecordParameter(FormulaTranslator& ft, const ItemAttachment& a)
        : slots_(ft, a.engine2 > 0 && a.engine2 <= 26 ? a.engine2 : -1) {
        if (a.engine2 > 0 && a.engine2 <= 26) ft.SetVariable(a.engine2, a.parameterValue);
    }

private:
    TraceSlots slots_;
};

}  // namespace

ItemAttachment MakeFieldRecord(const PlotItem& item, const Vec3& start, Real t0, Real duration, int direction) {
    ItemAttachment a = RecordBase(item);
    a.start = start;
    a.type = item.kind;
    // The direction is stored as a signed byte in an unsigned field, so -1 is kept as 255.
    a.mode = static_cast<uint8_t>(static_cast<int8_t>(direction < 0 ? -1 : 1));
    a.tStart = t0;
    const Real span = duration > 0 ? duration : kLimits.pinf;
    // A duration that is not positive gives an infinite span. For example, t0 2 with duration 10
    // gives tEnd 12 forward and -8 backward.
    a.tEnd = direction < 0 ? t0 - span : t0 + span;
    // The third velocity tree is used only by space kinds; plane kinds get -1 there.
    a.velocityTrees = {0, 1, static_cast<int16_t>(IsSpaceOdeKind(item.kind) ? 2 : -1)};
    return a;
}

ItemAttachment MakeSlopeRecord(const PlotItem& item, Real x, Real y, Real h, int32_t steps, SlopeMethod method) {
    ItemAttachment a = RecordBase(item);
    a.start = {x, y, 0};
    a.type = KindCode(ItemKind::SlopeField);
    // The sign of h sets the direction. tEnd holds the step count, engine1 the method and
    // engineValue the step h.
    a.mode = static_cast<uint8_t>(static_cast<int8_t>(h < 0 ? -1 : 1));
    a.tEnd = steps;
    a.engine1 = static_cast<int16_t>(method);
    a.engineValue = h;
    return a;
}

ItemAttachment MakeSequenceRecord(const PlotItem& item, const Vec3& start, int32_t terms) {
    ItemAttachment a = RecordBase(item);
    a.start = start;
    a.type = item.kind;
    a.mode = 1;
    a.tEnd = terms;
    return a;
}

void KeepStartTexts(ItemAttachment& record, const std::array<std::string, 4>& texts) {
    // The type is raised only once; a type already above 1000 keeps its value. Each text is cut to
    // kItemTextCapacity - 1 characters.
    if (record.type <= 1000) record.type = static_cast<int16_t>(record.type + 1000);
    for (std::size_t i = 0; i < texts.size(); ++i) record.formulas[i] = texts[i].substr(0, kItemTextCapacity - 1);
}

HeunRules FieldRules(const PlotItem& item, const TrajectoryTolerances& tol, int direction) {
    HeunRules r;
    // A density of 0 counts as 1. A positive d divides the base step and a negative d multiplies
    // it by -d. With a base step of 0.02, d = 4 gives 0.005 and d = -3 gives 0.06.
    const int d = item.density == 0 ? 1 : item.density;
    const Real h = d > 0 ? tol.baseStep / d : tol.baseStep * -d;
    r.step = (direction < 0 ? -1 : 1) * h;
    r.zeroVector = tol.zeroVector;
    r.closedCurve = tol.closedCurve;
    r.minClosing = tol.minClosing;
    r.abruptAngles = tol.abruptAngles;
    // The rules treat the field as autonomous whenever fieldTimeFree is nonzero.
    r.autonomous = item.fieldTimeFree != 0;
    return r;
}

ItemAttachment CurrentStart(const ItemAttachment& record, FormulaTranslator& ft) {
    ItemAttachment a = record;
    // A type of 1000 or less means the record keeps no texts, so it is returned exactly as stored.
    if (record.type <= 1000) return a;
    // "guardar como texto": the start follows its formulas (and with them the
    // parameters A-W); the duration stays. A text without a value keeps the
    // stored number.
    Real* targets[4] = {&a.start.x, &a.start.y, &a.start.z, &a.tStart};
    for (int i = 0; i < 4; ++i) {
        Real v = 0;
        // A text is skipped, keeping the stored number, when it is empty, fails to evaluate, or
        // evaluates to a value that is not finite.
        if (!record.formulas[static_cast<std::size_t>(i)].empty() &&
            ft.EvaluateConstantText(record.formulas[static_cast<std::size_t>(i)], v) == err::kOk && std::isfinite(v))
            *targets[i] = v;
    }
    // tEnd moves by the same amount as tStart, so the duration stays the same. For example, stored
    // t0 0 and tEnd -10 with a new t0 of 3 gives tEnd -7.
    a.tEnd = record.tEnd + (a.tStart - record.tStart);
    return a;
}

TrajectoryResult TraceFieldRecord(const PlotItem& item, const ItemAttachment& stored, FormulaTranslator& ft,
                                  const WorldMap& map, const TrajectoryTolerances& tol, const StopPoll& poll,
                                  const TrajectorySink& sink) {
    return TraceFieldRecord(item, stored, ft, PlaneRoom(item, map), tol, poll, sink);
}

TrajectoryResult TraceFieldRecord(const PlotItem& item, const ItemAttachment& stored, FormulaTranslator& ft,
                                  const TrajectoryRoom& room, const TrajectoryTolerances& tol, const StopPoll& poll,
                                  const TrajectorySink& sink) {
    // The start texts are evaluated before the record's parameter value is set on the next line,
    // so they read the translator's values as they stand at the call.
    const ItemAttachment record = CurrentStart(stored, ft);
    const RecordParameter parameter(ft, record);
    VectorFieldSystem system(item, ft, room);
    // When tEnd equals tStart, the direction counts as forward.
    const int direction = record.tEnd < record.tStart ? -1 : 1;
    return TraceTrajectory(system, record.start, record.tStart, record.tEnd, FieldRules(item, tol, direction), poll,
                           sink);
}

SlopeResult SolveSlopeRecord(const PlotItem& item, const ItemAttachment& record, FormulaTranslator& ft,
                             const WorldMap& map, const TrajectoryTolerances& tol, const StopPoll& poll,
                             const SlopeSink& sink) {
    const RecordParameter parameter(ft, record);
    SlopeRules rules;
    // An engine1 value outside 0 to 2 falls back to Runge-Kutta.
    rules.method = record.engine1 >= 0 && record.engine1 <= 2 ? static_cast<SlopeMethod>(record.engine1)
                                                               : SlopeMethod::RungeKutta;
    rules.step = record.engineValue;
    // The step count is the rounded tEnd; a tEnd that is not finite gives 0 steps.
    rules.steps = std::isfinite(record.tEnd) ? static_cast<int64_t>(std::llround(record.tEnd)) : 0;
    rules.infiniteSlopes = tol.infiniteSlopes;
    rules.windowLimit = item.windowLimit != 0;
    const ViewRect& v = map.View();
    rules.xMin = v.xMin, rules.xMax = v.xMax, rules.yMin = v.yMin, rules.yMax = v.yMax;
    return SolveSlope(SlopeOf(item, ft), record.start.x, record.start.y, rules, poll, sink);
}

}  // namespace zv
