/*
 * Computes the terms of a recursion record one at a time from its evaluated start, hands each term
 * inside the room to a sink, and reports how the orbit ended. While no period is known, every term
 * is compared with the last 1000 ones, so a repeat within that window is reported as the distance
 * between the two term numbers.
 */
#include "ode/Sequences.h"

#include <cmath>
#include <deque>

#include "ode/ItemFields.h"
#include "ode/TrajectoryRecords.h"
#include "plot/CompileItem.h"

namespace zv {
namespace {

// A repetition is looked for among this many terms before the newest: long
// enough for any period one could see, short enough to stay cheap.
constexpr std::size_t kPeriodWindow = 1000;

struct Term {
    int32_t n;
    Vec3 p;
};

// Terms match when every coordinate differs by at most kCoordEps.
bool SameTerm(const Term& a, const Vec3& p) {
    return std::fabs(a.p.x - p.x) <= kCoordEps && std::fabs(a.p.y - p.y) <= kCoordEps &&
           std::fabs(a.p.z - p.z) <= kCoordEps;
}

}  // namespace

int32_t SequenceTerms(const ItemAttachment& record) {
    // The count lives in the record's end value and is rounded: 12.4 asks for 12 terms; a
    // non-finite value, a negative one or one above 1e9 asks for the start alone.
    return std::isfinite(record.tEnd) && record.tEnd >= 0 && record.tEnd <= 1e9L
               ? static_cast<int32_t>(std::llround(record.tEnd))
               : 0;
}

SequenceOutcome RunSequence(const PlotItem& item, const ItemAttachment& stored, FormulaTranslator& ft,
                            const TrajectoryRoom& room, const StopPoll& poll, const SequenceSink& sink) {
    SequenceOutcome out;
    // Without an x formula there is nothing to compute, and the outcome stays all zero.
    if (!item.trees[kTreeX]) return out;
    const ItemAttachment record = CurrentStart(stored, ft);
    TraceSlots slots(ft);
    std::deque<Term> earlier;
    Vec3 p = record.start;
    // Plane recursions keep z at 0 so that SameTerm compares only x and y.
    if (!IsSpaceOdeKind(item.kind)) p.z = 0;
    const int32_t terms = SequenceTerms(stored);
    for (int32_t n = 0;; ++n) {
        out.terms = n;
        if (out.period == 0) {
            for (const Term& t : earlier)
                if (SameTerm(t, p)) {
                    // Example: terms 1, -1, 1 give period 2 at n = 2; the search then stops for
                    // the rest of the sequence.
                    out.period = n - t.n;
                    break;
                }
            earlier.push_back({n, p});
            if (earlier.size() > kPeriodWindow) earlier.pop_front();
        }
        // The period test runs first, so a term that leaves the room still counts in terms and
        // period but is never sent to the sink.
        if (OutsideLimit(room, p)) break;
        if (sink) sink(n, p);
        // Checked after the sink, so a count of 0 delivers the start alone.
        if (n >= terms) break;
        if (!NextRecursionTerm(item, ft, p)) {
            // The term number that had no value, one past the last term delivered.
            out.stoppedAt = n + 1;
            break;
        }
        if (poll)
            if (const int16_t key = poll()) {
                out.key = key;
                break;
            }
    }
    return out;
}

}  // namespace zv
