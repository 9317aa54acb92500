#pragma once
// The root finder every search of the tools shares: bisection of a tree in
// one letter over [a, b].
#include "formula/FormulaTranslator.h"

namespace zv {

namespace rootcode {
inline constexpr int kFound = 0;
inline constexpr int kUndefined = 1;     // the tree has no value at a probe
inline constexpr int kNotSmall = 2;      // a sign change, but no zero there (a pole or jump)
inline constexpr int kNoSignChange = 104;
inline constexpr int kFlatEnd = -1;      // no sign change, but an end value is zero
}  // namespace rootcode

struct RootResult {
    int code = rootcode::kNoSignChange;
    Real root = 0;
};

// Halves [a, b] until it is narrower than `tolerance` or after 100 halvings.
// A zero is accepted when the tree's value at the root is below 1e-5. The
// letter's slot is restored afterwards.
RootResult BisectRoot(FormulaTranslator& ft, ExprNode* tree, op::Code letter, Real a, Real b, Real tolerance);

}  // namespace zv
