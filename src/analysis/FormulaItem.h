#pragma once
// An item made from one line of formula text, as the command line gives
// curves: "f(x)" explicit, "r=f(t)" polar, "x=f(t);y=g(t)" parametric.
#include <string_view>

#include "formula/FormulaTranslator.h"
#include "plot/PlotItem.h"

namespace zv {

// The compiled item over [lower, upper] of its variable; the parse error of
// its formula otherwise. Only explicit formulas when `explicitOnly`.
ErrorCode MakeFormulaItem(std::string_view formula, FormulaTranslator& ft, Real lower, Real upper, PlotItem& out,
                          bool explicitOnly = false);

}  // namespace zv
