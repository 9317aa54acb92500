// Flattening of trees into postfix steps, and the loop that runs them.
#include "formula/EvalProgram.h"

#include <algorithm>
#include <cmath>

#include "formula/Arithmetic.h"
#include "formula/FormulaTranslator.h"

namespace zv {

namespace {

// Functions whose real-mode rule leaves a real value (imaginary part 0) for
// real arguments: a flat program keeps only real parts, so nothing else may
// be flattened.
bool RealRule(op::Code code) {
    switch (code) {
        case op::kPow: case op::kPower: case op::kRoot: case op::kSqrt: case op::kSquare:
        case op::kExp: case op::kLn: case op::kLog:
        case op::kSin: case op::kCos: case op::kTan: case op::kSec: case op::kCsc: case op::kCot:
        case op::kSinh: case op::kCosh: case op::kTanh: case op::kSech: case op::kCoth: case op::kCsch:
        case op::kArcsin: case op::kArccos: case op::kArctan: case op::kArccot: case op::kArgsinh:
        case op::kAbs: case op::kAbsN: case op::kArg: case op::kArg2: case op::kSgn: case op::kMax: case op::kMin:
        case op::kInt: case op::kFrac: case op::kFloor: case op::kCeil: case op::kHvs: case op::kMod: case op::kGcd:
            return RuleOf(code) != nullptr;
        default: return false;
    }
}

class Compiler {
public:
    std::vector<EvalStep> steps;
    std::vector<int> slots;
    int depth = 0;
    int maxDepth = 0;

    // Emits the steps of one operand (an absent one is 0 and defined, as the
    // tree walk reads it). False when the subtree has something not flattened.
    bool Operand(ExprNode* n) {
        if (!n) {
            Push(EvalStep{EvalStep::kConst, 0, 0, nullptr, nullptr});
            return true;
        }
        return Node(n);
    }

private:
    void Push(const EvalStep& step) {
        steps.push_back(step);
        maxDepth = std::max(maxDepth, ++depth);
    }
    void Pop(const EvalStep& step, int operands) {
        steps.push_back(step);
        depth -= operands - 1;
    }

    static bool IsLeaf(const ExprNode* n) {
        if (!n) return false;
        if (n->op == op::kNumber) return n->value.im == 0;
        return op::IsLetter(n->op) && !n->left && !n->right && !n->third;
    }

    bool Node(ExprNode* n) {
        const op::Code code = n->op;
        if (code == op::kNumber) {
            if (n->value.im != 0) return false;
            Push(EvalStep{EvalStep::kConst, 0, n->value.re, nullptr, nullptr});
            return true;
        }
        if (op::IsLetter(code)) {
            if (n->left || n->right || n->third) return false;
            const int slot = code - op::kAt;
            if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
            Push(EvalStep{EvalStep::kSlot, slot, 0, nullptr, nullptr});
            return true;
        }
        if (code == op::kJoin || code == op::kSelectRight || code == op::kSelectLeft) {
            // The selector reads the pieces from its children, as in the walk.
            if (!Operand(n->left.get()) || !Operand(n->third.get()) || !Operand(n->right.get())) return false;
            Pop(EvalStep{EvalStep::kSelect, 0, 0, n, nullptr}, 3);
            return true;
        }
        // A third child elsewhere is evaluated by the walk but read by no rule
        // flattened here; such trees are rare enough to walk.
        if (n->third) return false;
        EvalStep step{EvalStep::kConst, 0, 0, n, nullptr};
        switch (code) {
            case op::kAdd: step.kind = EvalStep::kAdd; break;
            case op::kSub: step.kind = EvalStep::kSub; break;
            case op::kMul: step.kind = EvalStep::kMul; break;
            case op::kDiv: step.kind = EvalStep::kDiv; break;
            case op::kFallback: step.kind = EvalStep::kFallback; break;
            case op::kMax: step.kind = EvalStep::kMax; break;
            case op::kMin: step.kind = EvalStep::kMin; break;
            default:
                if (!RealRule(code)) return false;
                step.kind = EvalStep::kCall;
                step.rule = RuleOf(code);
                if (code == op::kPower && n->left && n->left->op == op::kNumber) {
                    // The exponent is tested once here instead of at every point.
                    const IntegerTest k = IsInteger(n->left->value);
                    if (k.ok) {
                        if (!Operand(n->right.get())) return false;
                        step.kind = EvalStep::kPowerConst;
                        step.n = k.n;
                        Pop(step, 1);
                        return true;
                    }
                }
                break;
        }
        const bool commutes = code == op::kAdd || code == op::kMul;
        if (commutes && IsLeaf(n->left.get()) && n->right && !IsLeaf(n->right.get())) {
            // a + u and a * u are u + a and u * a to the last bit (the product
            // rule is symmetric), and reading a leaf has no side effect: the
            // leaf goes last so that it can join the operation below.
            if (!Operand(n->right.get()) || !Operand(n->left.get())) return false;
        } else if (!Operand(n->left.get()) || !Operand(n->right.get())) {
            return false;
        }
        const bool arithmetic = step.kind <= EvalStep::kDiv && step.kind >= EvalStep::kAdd;
        const EvalStep last = steps.back();
        if (arithmetic && (last.kind == EvalStep::kConst || last.kind == EvalStep::kSlot)) {
            // A leaf on the right is always defined: it need not pass through the stack.
            const int shift = last.kind == EvalStep::kConst ? EvalStep::kAddK - EvalStep::kAdd
                                                           : EvalStep::kAddS - EvalStep::kAdd;
            step.kind = static_cast<EvalStep::Kind>(step.kind + shift);
            step.value = last.value;
            step.n = last.n;
            steps.pop_back();
            --depth;
            Pop(step, 1);
            return true;
        }
        Pop(step, 2);
        return true;
    }
};

}  // namespace

EvalProgram CompileTree(ExprNode* root) {
    EvalProgram program;
    program.root_ = root;
    if (!root) return program;
    // A number or a sum term at the root is left alone by the walk.
    if (root->op == op::kNumber || root->op == op::kSumTerm) return program;
    Compiler compiler;
    if (!compiler.Operand(root) || compiler.maxDepth > kEvalStackDepth) return program;
    program.steps_ = std::move(compiler.steps);
    program.slots_ = std::move(compiler.slots);
    return program;
}

bool FormulaTranslator::Run(const EvalProgram& program) {
    ExprNode* const root = program.root_;
    if (program.steps_.empty() || complexMode) return EvaluateTree(root);
    for (int slot : program.slots_)
        if (store_.slots[slot].im != 0) return EvaluateTree(root);

    // The top operand lives in `a`/`aOk`, the ones below it in the arrays:
    // most steps then touch no memory but their own step.
    Real v[kEvalStackDepth];
    bool ok[kEvalStackDepth];
    int below = 0;  // operands in the arrays
    Real a = 0;
    bool aOk = true;
    EvalFlags flags{false, jumpDetection, &jumpFlag};
    auto push = [&](Real value) {
        v[below] = a;
        ok[below] = aOk;
        ++below;
        a = value;
        aOk = true;
    };
    for (const EvalStep& s : program.steps_) {
        switch (s.kind) {
            case EvalStep::kConst: push(s.value); break;
            case EvalStep::kSlot: push(store_.slots[s.n].re); break;
            case EvalStep::kAdd:
                --below;
                aOk = aOk && ok[below];
                a = v[below] + a;
                break;
            case EvalStep::kSub:
                --below;
                aOk = aOk && ok[below];
                a = v[below] - a;
                break;
            case EvalStep::kMul: {
                --below;
                Real p = 0;
                aOk = aOk && ok[below] && RealMul(v[below], a, p);
                a = p;
                break;
            }
            case EvalStep::kDiv: {
                --below;
                Real q = v[below];
                aOk = aOk && ok[below] && Divide(s.node, q, a);
                a = q;
                break;
            }
            case EvalStep::kAddK: a = a + s.value; break;
            case EvalStep::kSubK: a = a - s.value; break;
            case EvalStep::kAddS: a = a + store_.slots[s.n].re; break;
            case EvalStep::kSubS: a = a - store_.slots[s.n].re; break;
            case EvalStep::kMulK:
            case EvalStep::kMulS: {
                const Real b = s.kind == EvalStep::kMulK ? s.value : store_.slots[s.n].re;
                Real p = 0;
                aOk = aOk && RealMul(a, b, p);
                a = p;
                break;
            }
            case EvalStep::kDivK:
            case EvalStep::kDivS: {
                const Real b = s.kind == EvalStep::kDivK ? s.value : store_.slots[s.n].re;
                Real q = a;
                aOk = aOk && Divide(s.node, q, b);
                a = q;
                break;
            }
            case EvalStep::kPowerConst: {
                if (!aOk) break;
                const Real x = a;
                Real p = 0;
                if (s.n == 2) {
                    // The loop's first product 1 * (x * x) changes nothing: x * x is within BIG.
                    aOk = RealMul(x, x, p);
                } else if (s.n == 3) {
                    // 1 * x only clamps x to BIG; then it multiplies x * x.
                    const Real clamped = x > kLimits.big ? kLimits.big : (x < -kLimits.big ? -kLimits.big : x);
                    Real square = 0;
                    aOk = RealMul(x, x, square) && RealMul(clamped, square, p);
                } else {
                    aOk = RealIntegerPower(x, s.n, p);
                }
                a = p;
                break;
            }
            case EvalStep::kCall: {
                --below;
                if (!aOk || !ok[below]) {
                    aOk = false;
                    break;
                }
                ExprNode* const node = s.node;
                aOk = s.rule(*node, Complex(v[below]), Complex(a), flags);
                a = node->value.re;
                break;
            }
            case EvalStep::kMax:
                --below;
                aOk = aOk && ok[below];
                a = v[below] >= a ? v[below] : a;
                break;
            case EvalStep::kMin:
                --below;
                aOk = aOk && ok[below];
                a = v[below] <= a ? v[below] : a;
                break;
            case EvalStep::kFallback:
                --below;
                // Undefined only where both alternatives are.
                if (ok[below]) {
                    a = v[below];
                    aOk = true;
                }
                break;
            case EvalStep::kSelect: {
                // EvaluateSelector's rules on the operands in hand.
                below -= 2;
                ExprNode* const node = s.node;
                if (!ok[below + 1]) {
                    aOk = false;
                    break;
                }
                const Real m = v[below + 1];
                bool takeRight = false;
                if (node->op == op::kJoin) {
                    const int slot = node->state >= 1 && node->state <= 26 ? node->state : 0;
                    takeRight = !(store_.slots[slot].re < m);
                    if (takeRight && node->branch == 0 && jumpDetection) jumpFlag = true;
                    node->branch = takeRight ? 1 : 0;
                } else {
                    const bool negative = m < 0;
                    const int32_t state = negative ? -1 : 1;
                    if (state != node->state && jumpDetection) jumpFlag = true;
                    node->state = state;
                    takeRight = (node->op == op::kSelectRight) == negative;
                }
                if (!takeRight) {
                    a = v[below];
                    aOk = ok[below];
                }
                break;
            }
        }
    }
    if (aOk) {
        root->value = Complex(a);
        return true;
    }
    root->value = Complex();
    return false;
}

}  // namespace zv
