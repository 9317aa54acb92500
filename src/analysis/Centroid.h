#pragma once
// The centroid demonstration: random darts over the view, kept where every
// active inequality F < 0 or F > 0 of the chosen implicit curves holds, and
// the mean of the kept ones.
#include <vector>

#include "analysis/IntegrateSums.h"
#include "layers/WorldMap.h"
#include "plot/PlotItem.h"

namespace zv {

struct ActiveInequality {
    const PlotItem* item = nullptr;  // an implicit curve F = 0
    bool less = true;                // "<": F < 0, ">": F > 0
};

struct DartsResult {
    ErrorCode code = err::kOk;  // 25 no active inequality; 14 fewer than 1 dart; 2 none kept
    std::vector<WorldPoint> kept;
    Real meanX = 0, meanY = 0;
    bool interrupted = false;
};

DartsResult ThrowDarts(const std::vector<ActiveInequality>& inequalities, FormulaTranslator& ft,
                       const ViewRect& view, int32_t darts, RandomSource& random, const StopPoll& poll = {});

}  // namespace zv
