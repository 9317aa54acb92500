#pragma once
// Evaluation helpers the tools share: a guard that puts a letter's slot back
// as it was, and the value of a tree with one letter set.
#include <cmath>

#include "formula/FormulaTranslator.h"

namespace zv {

inline int SlotOf(op::Code letter) { return static_cast<int>(letter) - op::kAt; }

// Restores the letter's slot (both parts) when it goes out of scope, so a
// search or a sum never leaves a value behind for the drawings.
class SlotGuard {
public:
    SlotGuard(FormulaTranslator& ft, op::Code letter) : ft_(ft), slot_(SlotOf(letter)), saved_(Read()) {}
    ~SlotGuard() {
        if (slot_ >= 0 && slot_ < VariableStore::kSlots) ft_.Store().slots[static_cast<std::size_t>(slot_)] = saved_;
    }
    SlotGuard(const SlotGuard&) = delete;
    SlotGuard& operator=(const SlotGuard&) = delete;

private:
    Complex Read() const {
        return slot_ >= 0 && slot_ < VariableStore::kSlots ? ft_.Store().slots[static_cast<std::size_t>(slot_)]
                                                           : Complex();
    }
    FormulaTranslator& ft_;
    int slot_;
    Complex saved_;
};

// The real value of the tree with the letter already set; false where it has
// none (undefined or not finite).
inline bool EvaluateReal(FormulaTranslator& ft, ExprNode* tree, Real& value) {
    if (!tree || !ft.EvaluateTree(tree)) return false;
    value = tree->value.re;
    return std::isfinite(value);
}

// The value at letter = v; the slot keeps v (callers hold a SlotGuard).
inline bool EvaluateAt(FormulaTranslator& ft, ExprNode* tree, op::Code letter, Real v, Real& value) {
    ft.SetVariable(SlotOf(letter), v);
    return EvaluateReal(ft, tree, value);
}

}  // namespace zv
