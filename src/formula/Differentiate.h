#pragma once
// Helpers of symbolic differentiation that other tree builders share. The
// derivative itself is FormulaTranslator::Differentiate.
#include "formula/ExprNode.h"

namespace zv {

// The node becomes a '-' node with left the number 0 and right the former node.
void NegateTree(Tree& node);

}  // namespace zv
