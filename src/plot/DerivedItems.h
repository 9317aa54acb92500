#pragma once
// Items built from other items whose trees come from their source rather
// than from typed text: evaluated copies, derivatives of curves and the
// gradient field of an implicit curve. After a document is read, and whenever a source is
// recompiled, their trees are rebuilt here.
#include "base/ErrorCodes.h"
#include "formula/FormulaTranslator.h"
#include "plot/ItemArray.h"

namespace zv {

// "derivar" on an implicit item F = 0: a direction field x' = dF/dx,
// y' = dF/dy whose trajectories cross the level curves at right angles.
// 4 when full; 117 when the item is not a compiled implicit curve.
ErrorCode AddGradientField(ItemArray& items, int implicitIndex, FormulaTranslator& ft, int& newIndex);

// "derivar" on a curve: a new item of the same kind whose formulas are the
// derivatives of the source's by its variable (y = f'(x), r = f'(t),
// (x'(t), y'(t))); on an implicit curve the gradient field. 4 when full;
// 117 for other kinds or an item without trees.
ErrorCode AddDerivative(ItemArray& items, int index, FormulaTranslator& ft, int& newIndex);

// Rebuilds the trees of every evaluated copy, derivative and gradient field from its
// source; items whose source has no trees are left without trees.
void RebuildDerivedTrees(ItemArray& items, FormulaTranslator& ft);

}  // namespace zv
