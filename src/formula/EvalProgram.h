#pragma once
// A tree flattened into postfix steps for the loops that evaluate one formula
// at many points (curve drawing, benchmarks). Running it gives exactly what
// EvaluateTree gives on the same tree: the defined/undefined answer, the
// root's value, the jump flag and the state of every node that keeps one.
// Only the root's value is written back; the inner nodes keep the values of
// their last tree walk.
//
// Real mode only, and only for the common constructs: letters, numbers, the
// four operations, integer powers by a constant, the elementary functions,
// fallbacks, joins and the selectors 193/194. Any other tree (and any tree in
// complex mode, or with a letter holding an imaginary part) is run by the
// tree walk. The program points into the tree: rebuild it when the tree
// changes; it must not outlive the tree.
#include <cstdint>
#include <vector>

#include "base/Real.h"
#include "formula/Builtins.h"
#include "formula/ExprNode.h"

namespace zv {

struct EvalStep {
    enum Kind : uint8_t {
        kConst,       // push value
        kSlot,        // push the real part of slot n
        kAdd,
        kSub,
        kMul,
        kDiv,         // keeps node's sign state
        // The same four with a leaf as right operand: its value is in the
        // step (K: the number in `value`, S: the real part of slot n).
        kAddK, kSubK, kMulK, kDivK,
        kAddS, kSubS, kMulS, kDivS,
        kPowerConst,  // pow(n, top) with a constant integer n, real primitives
        kCall,        // rule(node, second, top); pushes the node's real part
        kFallback,    // first if defined, else second
        kSelect,      // joins and 193/194 on three operands (left, condition, right)
        kMax,         // the rules of MAX and MIN, which keep no state
        kMin,
    };
    Kind kind = kConst;
    int32_t n = 0;
    Real value = 0;
    ExprNode* node = nullptr;
    BuiltinRule rule = nullptr;
};

class EvalProgram {
public:
    EvalProgram() = default;
    ExprNode* Root() const { return root_; }
    // False when every run goes through the tree walk.
    bool Flat() const { return !steps_.empty(); }

private:
    friend EvalProgram CompileTree(ExprNode* root);
    friend class FormulaTranslator;
    ExprNode* root_ = nullptr;
    std::vector<EvalStep> steps_;
    std::vector<int> slots_;  // letters read: each must hold a real value for the flat run
};

// Deepest operand stack a flat program may use; deeper trees are walked.
inline constexpr int kEvalStackDepth = 64;

// Builds the program of a real-mode evaluation of root (null gives an empty program).
EvalProgram CompileTree(ExprNode* root);

}  // namespace zv
