#pragma once
// The formula translator of one graph window: it reads formula text into
// expression trees, evaluates trees against the window's variable store,
// differentiates them, and keeps the user's own functions. Everything here is
// plain C++; the window layer that owns it only forwards.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "formula/Arithmetic.h"
#include "formula/EvalProgram.h"
#include "formula/ExprNode.h"
#include "formula/UserFunction.h"
#include "formula/VariableStore.h"

namespace zv {

// Splits "6.2832@K" into the number's text and the letter (A = 1 .. W = 23);
// without '@' the whole text is the number and the letter 0. 1 when the '@'
// is not followed by one letter A..W or comes twice.
ErrorCode SplitLinkedSuffix(std::string_view text, std::string_view& number, int& letter);

class FormulaTranslator {
public:
    FormulaTranslator();

    // --- window flags used by evaluation ---
    bool complexMode = false;    // RE, IM, CONJ, one-argument ARG are keywords; I is the unit
    bool jumpDetection = true;   // enables the jump flag
    bool jumpFlag = false;       // set by evaluation where a curve must not be joined
    // Sets complex mode; turning it on puts the unit i into the slot I.
    void SetComplexMode(bool on);

    // --- reading formulas ---
    // On success (0) the tree is in `out`; on any other code `out` is empty.
    ErrorCode ParseFormula(std::string_view text, Tree& out);
    // Reads a numeric field: the real part of the formula's value; 0 on error.
    ErrorCode EvaluateConstantText(std::string_view text, Real& out);
    ErrorCode EvaluateBoundedInteger(std::string_view text, int32_t low, int32_t high, int32_t& out);
    // "6.2832@K" yields 6.2832 and 11 (A = 1 .. W = 23); without '@' the index is 0.
    ErrorCode EvaluateLinkedValue(std::string_view text, Real& out, int& index);
    // Folds constants after a random test evaluation (the last step of every parse).
    void SimplifyTree(Tree& tree);
    // Node evaluations the loops of SimplifyTree's test evaluations may spend,
    // and what the last call spent (at most the limit plus one loop body).
    static constexpr int64_t kSimplifyWorkLimit = 1'000'000;
    int64_t LastSimplifyWork() const { return lastSimplifyWork_; }

    // --- evaluation ---
    // True when the node has a value; the value is left in node->value and
    // every node of the tree holds the value of its own subtree.
    bool EvaluateTree(ExprNode* node);
    // The same evaluation of a program's tree (CompileTree), with the same
    // answer, root value, jump flag and node states, faster where the program
    // is flat. Only the root's value is written; inner nodes keep old values.
    bool Run(const EvalProgram& program);

    // --- differentiation ---
    // The simplified derivative of tree with respect to a letter (64..90).
    Tree Differentiate(const ExprNode* tree, op::Code letter);

    // --- the variable store ---
    // Inline: a curve drawer sets its variable before every sample, and an
    // extended argument passed to a call goes through memory twice.
    void SetVariable(int slot, Real value) {
        if (slot >= 0 && slot < VariableStore::kSlots) {
            store_.slots[slot] = Complex(value);
            // z = x + iy: x and y each write their own part of z.
            if (complexMode && slot == op::kLetterX - op::kAt) store_.slots[op::kLetterZ - op::kAt].re = value;
            if (complexMode && slot == op::kLetterY - op::kAt) store_.slots[op::kLetterZ - op::kAt].im = value;
        } else if (slot >= op::kHiddenFirst && slot <= op::kHiddenLast) {
            store_.hidden[slot - op::kHiddenFirst] = Complex(value);
        }
    }
    void AddToVariable(int slot, Real delta);
    Real GetVariable(int slot) const;
    void SaveStore();
    void RestoreStore();
    VariableStore& Store() { return store_; }
    const VariableStore& Store() const { return store_; }

    // --- user functions ---
    // 0 or 1000 x field + error (field 1 the name, 2 the formula). `editing`
    // is the index of the entry being replaced, or -1 for a new one. With
    // `warn`, `warning` receives 140/141 when X/Y do not occur (added anyway).
    ErrorCode AddUserFunction(std::string_view name, std::string_view formula, bool ofXOnly, bool warn, int editing,
                              ErrorCode* warning = nullptr);
    bool NameInUse(std::string_view name, int leaveOut = -1) const;
    void ClearUserFunctions() { userFunctions_.clear(); }
    UserFunctionList& UserFunctions() { return userFunctions_; }
    const UserFunctionList& UserFunctions() const { return userFunctions_; }

private:
    VariableStore store_;
    UserFunctionList userFunctions_;
    op::Code diffVariable_ = op::kLetterX;
    // Node evaluations that the steps of ITER, SUM, PROD and 199 may still
    // spend. Unbounded while drawing; bounded during the test evaluations of
    // SimplifyTree, so that neither sum(n,n,1,2000000000) nor a long iteration
    // of a large body can hold up the parse. Each step costs the size of the
    // body it evaluates.
    int64_t loopBudget_ = INT64_MAX;
    int64_t lastSimplifyWork_ = 0;
    bool SpendLoop(int64_t cost) { return (loopBudget_ -= cost) >= 0; }
    // What one step over `body` costs: its node count while the budget is bounded.
    int64_t StepCost(const ExprNode* body) const;
    void ReadLetter(ExprNode* node) const;
    bool ApplyRule(ExprNode* node, const Complex& L, const Complex& M, const Complex& R, bool mOk);
    bool EvaluateSelector(ExprNode* node, bool lOk, bool mOk, bool rOk);
    // Real-mode a / divisor into a, with the node's sign state and the pole test.
    bool Divide(ExprNode* node, Real& a, Real divisor) {
        int sign = node->state;
        if (!RealDiv(a, divisor, a, sign)) return false;
        // A sign change of the quotient across a small divisor is a pole.
        if (sign != node->state && std::fabs(divisor) < 0.001L && jumpDetection) jumpFlag = true;
        node->state = sign;
        return true;
    }
    bool EvaluateSumOrProduct(ExprNode* node);
    bool EvaluateIteration(ExprNode* node, const Complex& first);
    bool EvaluateIterationProduct(ExprNode* node, const Complex& L, const Complex& R);
    bool EvaluatePeriodic(ExprNode* node, const Complex& L, const Complex& M);
    void FoldConstants(Tree& tree);
};

}  // namespace zv
