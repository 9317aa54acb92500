#pragma once
// The antiderivative item (kind 206) of "indefinida": the integral of f, or
// of f − g, that is 0 at a start value, drawn by the trapezoid rule at half
// a pixel's step out from the start both ways.
#include "plot/DrawerRegistry.h"
#include "plot/ItemArray.h"

namespace zv {

inline constexpr int16_t kDerivedIndefiniteIntegral = 73;

// Adds the antiderivative of item f (minus item g when g >= 0), 0 at
// `start`; `link` (1..23 for A..W, 0 none) ties the start to a parameter,
// which is set to `start`. 4 full; 15 when f or g is not an explicit item.
ErrorCode AddIndefiniteIntegral(ItemArray& items, int f, int g, Real start, int link, FormulaTranslator& ft,
                                int& newIndex);

// The start in use: the linked parameter's value, or the stored start.
Real IntegralStartValue(const PlotItem& item, const FormulaTranslator& ft);

// The drawer of kind 206.
CurveDrawing DrawIndefiniteIntegralItem(const PlotItem& item, const ItemDrawEnv& env);

}  // namespace zv
