#pragma once
// The sequences of a recursion item (kind 212 in the plane, 312 in space):
// the terms computed from a record's start point, with what the dialog
// tells about the orbit: where it repeats itself and where it left the
// recursion's domain.
#include <cstdint>
#include <functional>

#include "formula/FormulaTranslator.h"
#include "ode/ItemFields.h"
#include "plot/CurveDrawing.h"
#include "plot/PlotItem.h"

namespace zv {

struct SequenceOutcome {
    int32_t terms = 0;      // the number of the last term computed (0: the start alone)
    int32_t period = 0;     // n - m for the first term n equal to an earlier term m; 0: none seen
    int32_t stoppedAt = 0;  // the term that had no value (the orbit left the domain); 0: none
    int16_t key = 0;        // the stop key, when it ended the sequence
};

// Receives term n (0 is the start).
using SequenceSink = std::function<void(int32_t n, const Vec3& p)>;

// The number of terms a sequence record asks for (kept in its end value).
int32_t SequenceTerms(const ItemAttachment& record);

// Computes the terms of the record, from its start (evaluated from its
// texts when it keeps them), until its number of terms, a term without a
// value, a term outside the room's limit (the view with "límite de
// ventana", the item's box with "clip trayectorias"), or the stop key. The
// window's variables are the same afterwards.
SequenceOutcome RunSequence(const PlotItem& item, const ItemAttachment& record, FormulaTranslator& ft,
                            const TrajectoryRoom& room, const StopPoll& poll, const SequenceSink& sink);

}  // namespace zv
