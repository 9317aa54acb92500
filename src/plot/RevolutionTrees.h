#pragma once
// The surface of a 2D profile turned about a line of its plane (kind 307):
// its x, y and z as trees in t and u, each running over [0, 1]. t walks the
// profile's stretch, u the angle; a bound tied to a parameter follows it.
#include "base/ErrorCodes.h"
#include "formula/FormulaTranslator.h"
#include "plot/PlotItem.h"

namespace zv {

// Reads the profile's x and y (text slots 0 and 1, in the profile's letter)
// and puts the surface's coordinates into trees 0..2. The parse error of a
// profile text; 6 when the line has no direction (a² + b² below 1e-16).
ErrorCode BuildRevolutionTrees(PlotItem& item, FormulaTranslator& ft, int& failedSlot);

// The profile's letter of a surface of revolution.
op::Code ProfileVariable(const ItemRecord& item);

}  // namespace zv
