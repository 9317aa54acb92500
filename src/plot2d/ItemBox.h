#pragma once
// What the visible items contribute to "fill window", and the bounds that
// follow the view for items drawn over the whole window width.
#include "formula/FormulaTranslator.h"
#include "layers/ViewFit.h"
#include "plot/ItemArray.h"

namespace zv {

// Adds the item's defined points: samples of explicit, polar and parametric
// curves (a coarse fifth of the drawing density), segment ends, points.
// Other kinds add nothing. The slot the samples drive is restored.
void AddItemToBox(const PlotItem& item, FormulaTranslator& ft, int32_t clientWidth, WorldBox& box);
// Every visible item.
WorldBox ItemsBox(const ItemArray& items, FormulaTranslator& ft, int32_t clientWidth);

// After a view change, explicit and integral items without a locked
// interval take the view's x range as their bounds.
void FollowViewWidth(ItemArray& items, Real xMin, Real xMax);

}  // namespace zv
