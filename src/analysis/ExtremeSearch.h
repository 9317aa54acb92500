#pragma once
// Local extremes of a coordinate of an explicit, polar or parametric item
// ("valores extremos"): the zeros of the coordinate's derivative.
#include <vector>

#include "analysis/CellScan.h"
#include "plot/PlotItem.h"

namespace zv {

enum class ExtremeOf { Y, X, R };

struct Extreme {
    ErrorCode code = err::kNoSeEncontro;  // 0 found; 2 none; 116 too many flat cells; 15 no curve
    Real x = 0, y = 0, r = 0, t = 0;
};

// The result key and the label's tail of an extreme of the coordinate on
// an item of that kind: 30 " y: (x,y)" for explicit items; 31, 32, 33 with
// " y: (x,y,r,t)", " x: (x,y,r,t)", " r: (x,y,r,t)" otherwise.
int16_t ExtremeKey(int16_t kind, ExtremeOf of);
const char* ExtremeLabelTail(int16_t kind, ExtremeOf of);

Extreme NextExtreme(const PlotItem& item, FormulaTranslator& ft, ExtremeOf of, int& nextCell);
// Every extreme of one whole pass from cell 0, each once; or one entry with
// the code that says why there is none.
std::vector<Extreme> AllExtremes(const PlotItem& item, FormulaTranslator& ft, ExtremeOf of);

}  // namespace zv
