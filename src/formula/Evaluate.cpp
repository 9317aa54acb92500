// Evaluation of expression trees: the hot path of every drawing. Nothing is
// allocated, and the 80-bit values are not copied on their way up: a parent
// reads its children's values where they lie.
#include <cmath>

#include "formula/Arithmetic.h"
#include "formula/Builtins.h"
#include "formula/FormulaTranslator.h"

namespace zv {

namespace {
constexpr int kSlotX = op::kLetterX - op::kAt;
constexpr int kSlotZ = op::kLetterZ - op::kAt;

// Writes a side result; a change sets the jump flag when detection is on.
inline void SetState(ExprNode* node, int32_t state, bool detection, bool& jumpFlag) {
    if (state != node->state && detection) jumpFlag = true;
    node->state = state;
}
}  // namespace

bool FormulaTranslator::EvaluateTree(ExprNode* node) {
    if (!node) return true;
    const op::Code code = node->op;
    if (code == op::kNumber || code == op::kSumTerm) return true;
    // Leaves are read in place: most children are numbers and letters, and
    // a call per leaf would cost more than the leaf itself.
    auto evaluate = [this](ExprNode* n) {
        const op::Code c = n->op;
        if (c == op::kNumber) return true;
        if (op::IsLetter(c) && !n->left && !n->right) {
            ReadLetter(n);
            return true;
        }
        return EvaluateTree(n);
    };
    if (op::IsLetter(code) && !node->left && !node->right) {
        ReadLetter(node);
        return true;
    }
    // All present children are evaluated, whatever the rule needs of them.
    ExprNode* const l = node->left.get();
    ExprNode* const m = node->third.get();
    ExprNode* const r = node->right.get();
    const bool lOk = !l || evaluate(l);
    const bool mOk = !m || evaluate(m);
    const bool rOk = !r || code == op::kPeriodic || evaluate(r);
    // The children's values are read where they lie; no rule writes a child
    // before it has read it.
    static const Complex kZero;
    const Complex& L = l ? l->value : kZero;
    const Complex& M = m ? m->value : kZero;
    const Complex& R = r ? r->value : kZero;

    bool ok = false;
    switch (code) {
        case op::kJoin:
        case op::kSelectRight:
        case op::kSelectLeft: ok = EvaluateSelector(node, lOk, mOk, rOk); break;
        case op::kFallback:
            // Undefined only where both alternatives are.
            if (lOk || rOk) {
                node->value = lOk ? L : R;
                ok = true;
            }
            break;
        default:
            if (lOk && rOk) ok = ApplyRule(node, L, M, R, mOk);
            break;
    }
    if (!ok) node->value = Complex();
    return ok;
}

namespace {
int64_t CountNodes(const ExprNode* n) {
    return n ? 1 + CountNodes(n->left.get()) + CountNodes(n->third.get()) + CountNodes(n->right.get()) : 0;
}
}  // namespace

int64_t FormulaTranslator::StepCost(const ExprNode* body) const {
    // While drawing nothing is counted: the walk would cost as much as the step.
    if (loopBudget_ == INT64_MAX) return 1;
    return 1 + CountNodes(body);
}

void FormulaTranslator::ReadLetter(ExprNode* node) const {
    // In complex mode x and y are the parts of z.
    const op::Code code = node->op;
    if (complexMode && code == op::kLetterX)
        node->value = Complex(store_.slots[kSlotZ].re);
    else if (complexMode && code == op::kLetterY)
        node->value = Complex(store_.slots[kSlotZ].im);
    else
        node->value = store_.slots[code - op::kAt];
}

bool FormulaTranslator::ApplyRule(ExprNode* node, const Complex& L, const Complex& M, const Complex& R, bool mOk) {
    const op::Code code = node->op;
    switch (code) {
        case op::kAdd: node->value = Complex(L.re + R.re, L.im + R.im); return true;
        case op::kSub: node->value = Complex(L.re - R.re, L.im - R.im); return true;
        case op::kMul: {
            if (complexMode) return ComplexMul(L, R, node->value);
            Real p = 0;
            if (!RealMul(L.re, R.re, p)) return false;
            node->value = Complex(p);
            return true;
        }
        case op::kDiv: {
            if (complexMode) return ComplexDiv(L, R, node->value);
            Real q = L.re;
            if (!Divide(node, q, R.re)) return false;
            node->value = Complex(q);
            return true;
        }
        case op::kIter: return EvaluateIteration(node, R);
        case op::kSum:
        case op::kProd: return EvaluateSumOrProduct(node);
        case op::kIterProduct: return EvaluateIterationProduct(node, L, R);
        case op::kPeriodic: return mOk && EvaluatePeriodic(node, L, M);
        case op::kFracFactor: {
            const Real frac = R.re - std::trunc(R.re);
            if (std::fabs(frac) <= kCoordEps && std::fabs(R.re) > kCoordEps) return false;
            node->value = Complex(1);
            return true;
        }
        default: break;
    }
    if (code >= op::kHiddenFirst && code <= op::kHiddenLast) {
        node->value = store_.hidden[code - op::kHiddenFirst];
        return true;
    }
    if (const BuiltinRule rule = RuleOf(code)) {
        EvalFlags flags{complexMode, jumpDetection, &jumpFlag};
        return rule(*node, L, R, flags);
    }
    node->value = Complex();  // codes without a rule are 0 and defined
    return true;
}

// Joins and the selectors 193/194 ignore the undefinedness of the piece they
// do not choose.
bool FormulaTranslator::EvaluateSelector(ExprNode* node, bool lOk, bool mOk, bool rOk) {
    if (!mOk) return false;
    const Real m = node->third ? node->third->value.re : 0;
    static const Complex kZero;
    const Complex& L = node->left ? node->left->value : kZero;
    const Complex& R = node->right ? node->right->value : kZero;
    if (node->op == op::kJoin) {
        const int slot = node->state >= 1 && node->state <= 26 ? node->state : 0;
        if (store_.slots[slot].re < m) {
            node->branch = 0;
            node->value = L;
            return lOk;
        }
        if (node->branch == 0 && jumpDetection) jumpFlag = true;
        node->branch = 1;
        node->value = R;
        return rOk;
    }
    const bool negative = m < 0;
    SetState(node, negative ? -1 : 1, jumpDetection, jumpFlag);
    const bool takeRight = (node->op == op::kSelectRight) == negative;
    node->value = takeRight ? R : L;
    return takeRight ? rOk : lOk;
}

bool FormulaTranslator::EvaluateSumOrProduct(ExprNode* node) {
    const ExprNode* termIndex = node->left.get();
    const ExprNode* bounds = node->right.get();
    if (!termIndex || !bounds || !termIndex->left || !termIndex->right || !bounds->left || !bounds->right ||
        !op::IsLetter(termIndex->right->op))
        return false;
    const IntegerTest low = IsInteger(bounds->left->value);
    const IntegerTest high = IsInteger(bounds->right->value);
    if (!low.ok || !high.ok || high.n < low.n) return false;
    ExprNode* term = termIndex->left.get();
    Complex& index = store_.slots[termIndex->right->op - op::kAt];
    const bool product = node->op == op::kProd;
    const int64_t cost = StepCost(term);
    // The sum's own jumps are inside it; a jump found before it still counts.
    const bool savedJump = jumpFlag;
    Complex acc = product ? Complex(1) : Complex();
    bool ok = true;
    for (int64_t k = low.n; k <= high.n && ok; ++k) {
        index = Complex(static_cast<Real>(k));
        ok = SpendLoop(cost) && EvaluateTree(term);
        if (!ok) break;
        const Complex& v = term->value;
        if (product)
            ok = ModeMul(complexMode, acc, v, acc);
        else
            acc = Complex(acc.re + v.re, acc.im + v.im);
    }
    jumpFlag = savedJump;
    if (!ok) return false;
    node->value = acc;
    return true;
}

bool FormulaTranslator::EvaluateIteration(ExprNode* node, const Complex& first) {
    const int32_t n = node->state;
    Complex& x = store_.slots[kSlotX];
    if (n < 1) {
        node->value = x;
        return true;
    }
    if (!node->right) return false;
    const Complex saved = x;
    Complex r = first;
    bool ok = true;
    const int64_t cost = StepCost(node->right.get());
    for (int32_t i = 1; i < n && ok; ++i) {
        x = r;
        ok = SpendLoop(cost) && EvaluateTree(node->right.get());
        r = node->right->value;
    }
    x = saved;
    if (ok) node->value = r;
    return ok;
}

bool FormulaTranslator::EvaluateIterationProduct(ExprNode* node, const Complex& L, const Complex& R) {
    const int32_t n = node->state;
    if (n < 1) {
        node->value = Complex(1);
        return true;
    }
    if (!node->left || !node->right) return false;
    Complex& x = store_.slots[kSlotX];
    const Complex saved = x;
    Complex acc = L;
    Complex next = R;
    bool ok = true;
    const int64_t cost = StepCost(node->left.get()) + StepCost(node->right.get());
    for (int32_t i = 1; i < n && ok; ++i) {
        x = next;
        ok = SpendLoop(cost) && EvaluateTree(node->left.get()) && EvaluateTree(node->right.get());
        if (!ok) break;
        next = node->right->value;
        ok = ModeMul(complexMode, acc, node->left->value, acc);
    }
    x = saved;
    if (ok) node->value = acc;
    return ok;
}

bool FormulaTranslator::EvaluatePeriodic(ExprNode* node, const Complex& L, const Complex& M) {
    // A missing or vanishing period has no reduction.
    if (!node->third || !node->right || !(std::fabs(M.re) >= NumericLimits().small)) return false;
    Complex& x = store_.slots[kSlotX];
    const Complex saved = x;
    const Real k = std::floor((saved.re - L.re) / M.re);
    if (!std::isfinite(k)) return false;
    const Real limit = static_cast<Real>(kIntMax);
    SetState(node, static_cast<int32_t>(k > limit ? limit : (k < -limit ? -limit : k)), jumpDetection, jumpFlag);
    x.re = saved.re - k * M.re;
    const bool ok = EvaluateTree(node->right.get());
    x = saved;
    if (ok) node->value = node->right->value;
    return ok;
}

}  // namespace zv
