#pragma once
// Writes an expression tree back as formula text, for the texts of items
// whose trees were built by program (derivatives of curves). The text reads
// back as an equal formula wherever the tree uses only typeable codes; nodes
// that no formula can spell (the selectors and factors that derivatives of
// MAX, MIN, ITER and FRAC build, joins) are written as "?".
#include <string>

#include "formula/ExprNode.h"

namespace zv {

std::string TreeToText(const ExprNode* tree);

}  // namespace zv
