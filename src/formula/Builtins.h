#pragma once
// The value rules of the built-in functions and of the power operator, one
// table entry per op code. The evaluator calls ApplyBuiltin after it has
// evaluated the node's children.
#include "base/Real.h"
#include "formula/ExprNode.h"

namespace zv {

// What a rule needs of its window while it runs.
struct EvalFlags {
    bool complexMode = false;
    bool jumpDetection = true;
    bool* jumpFlag = nullptr;  // set when a function's integer side result changes (detection on)
};

// The signature of every rule: argument values in, node.value (and node.state
// where the rule keeps one) out, false where undefined.
using BuiltinRule = bool (*)(ExprNode& node, const Complex& L, const Complex& R, EvalFlags& flags);

// The rule of `code`, or null when there is none (the keywords' codes, '^',
// 253, 190, 191 have one). One table read: the evaluator calls it per node.
BuiltinRule RuleOf(op::Code code);

// True when `code` has a rule here.
inline bool IsBuiltin(op::Code code) { return RuleOf(code) != nullptr; }

// Applies the rule of node.op to the argument values (L the left argument,
// R the right or only one). Writes node.value and, where the rule keeps one,
// node.state (whose previous value is the last evaluation's, for jump
// detection). Returns false when the value is undefined.
bool ApplyBuiltin(ExprNode& node, const Complex& L, const Complex& R, EvalFlags& flags);

// Computed once at start: erf(0.01 k), k = 0..640, to full extended precision.
const Real* ErfTable();

}  // namespace zv
