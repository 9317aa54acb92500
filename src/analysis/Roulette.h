#pragma once
// Roulettes: the path of a point on an arm of length h fixed to a circle of
// radius r that rolls along a curve, on its left or its right. The item
// (kind 207) carries the curve's x(t), y(t) and their derivatives.
#include "plot/DrawerRegistry.h"
#include "plot/ItemArray.h"

namespace zv {

inline constexpr int16_t kDerivedRoulette = 82;

struct RouletteFields {
    Real min = 0, start = 0, max = 6.283185307179586476925L;
    Real radius = 1, arm = 1;
    bool left = true;
};
// The dialog's fields as typed; 6 when start lies outside [min, max], max <
// min + EPS or the radius is below EPS; a field's own error otherwise
// (1000 × its number: 1 min, 2 start, 3 max, 4 radius, 5 arm).
ErrorCode ReadRouletteFields(FormulaTranslator& ft, std::string_view min, std::string_view start,
                             std::string_view max, std::string_view radius, std::string_view arm, bool left,
                             RouletteFields& out);

// Adds the roulette of item `source` (201..203). 4 full; 15 not a curve.
ErrorCode AddRoulette(ItemArray& items, int source, const RouletteFields& fields, FormulaTranslator& ft,
                      int& newIndex);

// One point of the roulette at t; `s` runs along the curve (negative: start
// here), `previous` is the last curve point. False at a zero tangent or an
// undefined value: the drawn line breaks there.
struct RouletteWalk {
    Real s = -1;
    WorldPoint previous;
};
bool RoulettePoint(const PlotItem& item, FormulaTranslator& ft, Real t, bool backward, RouletteWalk& walk,
                   WorldPoint& out);

// The drawer of kind 207: two passes from the start, to max and to min.
CurveDrawing DrawCycloidItem(const PlotItem& item, const ItemDrawEnv& env);

}  // namespace zv
