#pragma once
// Zeros of an explicit item, a segment or a line ("ceros"): each search
// gives the next zero to the right of the last cell examined.
#include <vector>

#include "analysis/CellScan.h"
#include "layers/WorldMap.h"
#include "plot/PlotItem.h"

namespace zv {

struct FoundPoint {
    ErrorCode code = err::kNoSeEncontro;  // 0 found; 2 none; 116 too many flat cells
    Real x = 0;
    Real y = 0;
};

// The next zero from `nextCell` on. `viewHalfHeight`: a root whose value is
// not below it is a jump, not a zero. 15 when the item is not one to search.
FoundPoint NextZero(const PlotItem& item, FormulaTranslator& ft, Real viewHalfHeight, int& nextCell);

// Every zero of one whole pass from cell 0, left to right, each once; or one
// entry with the code that says why there is none.
std::vector<FoundPoint> AllZeros(const PlotItem& item, FormulaTranslator& ft, Real viewHalfHeight);

}  // namespace zv
