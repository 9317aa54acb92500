// The last stage of every parse: integer powers, reciprocal functions and
// constant folding, decided by a test evaluation at random points.
#include <cmath>

#include "base/Random.h"
#include "formula/Arithmetic.h"
#include "formula/FormulaTranslator.h"
#include "formula/Keywords.h"
#include "formula/TreeWalk.h"

namespace zv {

namespace {

// Enough for any formula a user means to draw, small enough that a parse
// never waits long on a sum over two billion terms or a long iteration.
constexpr int64_t kSimplifyBudget = FormulaTranslator::kSimplifyWorkLimit;
constexpr int kTestPoints = 100;

bool IsNumber(const ExprNode* n) { return n && n->op == op::kNumber; }
bool NearZero(const Complex& c) { return std::fabs(c.re) + std::fabs(c.im) <= kEps; }
bool NearOne(const Complex& c) { return std::fabs(c.re - 1) + std::fabs(c.im) <= kEps; }
bool IsZero(const ExprNode* n) { return IsNumber(n) && NearZero(n->value); }
bool IsOne(const ExprNode* n) { return IsNumber(n) && NearOne(n->value); }

// Replaces the node in `slot` by one of its own subtrees.
void Promote(Tree& slot, Tree ExprNode::*child) {
    Tree keep = std::move(slot.get()->*child);
    slot = std::move(keep);
}

// x^k with a constant integer k is computed by repeated multiplication, which
// also accepts negative bases; x^0 and 1^u are 1.
int IntegerPowers(Tree& slot) {
    ExprNode* n = slot.get();
    if (n->op != op::kPow) return 0;
    if (IsOne(n->left.get()) || IsZero(n->right.get())) {
        MakeNumber(n, Complex(1));
        return 0;
    }
    const ExprNode* e = n->right.get();
    if (IsNumber(e) && std::fabs(e->value.im) <= kEps && std::fabs(e->value.re) <= static_cast<Real>(kIntMax) &&
        std::fabs(e->value.re - std::nearbyint(e->value.re)) <= kEps) {
        n->op = op::kPower;
        std::swap(n->left, n->right);
    }
    return 0;
}

// a / f(u) becomes a * g(u) with g the reciprocal function of f.
int Reciprocals(Tree& slot) {
    ExprNode* n = slot.get();
    if (n->op != op::kDiv || !n->right) return 0;
    static constexpr op::Code from[] = {op::kTan, op::kCos, op::kSinh, op::kCosh, op::kTanh, op::kSin,
                                        op::kSec, op::kCsc, op::kCot,  op::kSech, op::kCoth, op::kCsch};
    static constexpr op::Code to[] = {op::kCot,  op::kSec,  op::kCsch, op::kSech, op::kCoth, op::kCsc,
                                      op::kCos, op::kSin, op::kTan,  op::kCosh, op::kTanh, op::kSinh};
    for (int i = 0; i < 12; ++i) {
        if (n->right->op == from[i]) {
            n->op = op::kMul;
            n->right->op = to[i];
            break;
        }
    }
    return 0;
}

}  // namespace

void FormulaTranslator::FoldConstants(Tree& tree) {
    const kw::CharClasses& cls = kw::Classes();
    PostOrder(tree, [&](Tree& slot) {
        ExprNode* n = slot.get();
        const op::Code code = n->op;
        // Selectors keep their condition: their children are derivatives that
        // may be constant while the choice depends on x.
        if (!n->right || code == op::kIter || code == op::kRand || code == op::kJoin || code == op::kSumBounds ||
            code == op::kSelectRight || code == op::kSelectLeft)
            return 0;
        const ExprNode* l = n->left.get();
        const ExprNode* r = n->right.get();
        if (code == op::kMul && IsZero(l)) {
            MakeNumber(n, Complex());
            return 0;
        }
        if ((code == op::kMul && IsOne(l)) || (code == op::kAdd && IsZero(l))) {
            Promote(slot, &ExprNode::right);
            return 0;
        }
        if (!IsNumber(r)) return 0;
        const bool prefix = kw::In(cls.prefix, code);
        const bool infix = kw::In(cls.infix, code);
        if (prefix || (infix && (!l || IsNumber(l)))) {
            // Only a node of constants has one value everywhere; an undefined
            // constant (ln(-1) in a join piece) stays as it is.
            if ((!l || IsNumber(l)) && (!n->third || IsNumber(n->third.get())) && EvaluateTree(n))
                MakeNumber(n, n->value);
            return 0;
        }
        if (code == op::kMul && IsZero(r)) {
            MakeNumber(n, Complex());
        } else if ((code == op::kMul || code == op::kPow || code == op::kDiv) && IsOne(r)) {
            Promote(slot, &ExprNode::left);
        } else if ((code == op::kAdd || code == op::kSub) && IsZero(r)) {
            Promote(slot, &ExprNode::left);
        } else if (code == op::kDiv) {
            // 1/c by the division the '/' node itself would have used: in real
            // mode the real rule, whose bounds (BIG, SMALL) are not the complex
            // rule's (PINF, EPS).
            Complex inverse;
            bool ok = complexMode ? ComplexDiv(Complex(1), r->value, inverse) : false;
            if (!complexMode) {
                int sign = 0;
                ok = RealDiv(1, r->value.re, inverse.re, sign);
            }
            if (!ok) {
                const Real pinf = NumericLimits().pinf;
                inverse = Complex(pinf, pinf);
            }
            n->op = op::kMul;
            n->right = std::move(n->left);
            n->left = NumberNode(inverse);
        }
        return 0;
    });
}

void FormulaTranslator::SimplifyTree(Tree& tree) {
    if (!tree) return;
    const VariableStore savedStore = store_;
    const bool savedJump = jumpFlag;
    loopBudget_ = kSimplifyBudget;
    if (complexMode) {
        PostOrder(tree, [](Tree& slot) {
            if (slot->op == op::kLetterI) MakeNumber(slot.get(), Complex(0, 1));
            return 0;
        });
    }
    RandomSource& random = ProcessRandom();
    bool defined = false;
    for (int i = 0; i < kTestPoints && !defined && loopBudget_ >= 0; ++i) {
        for (op::Code letter : {op::kLetterX, op::kLetterY, op::kLetterZ}) {
            Complex& slot = store_.slots[letter - op::kAt];
            slot.re = random.Uniform(-5, 5);
            slot.im = complexMode ? random.Uniform(-5, 5) : 0;
        }
        defined = EvaluateTree(tree.get());
    }
    if (defined && loopBudget_ >= 0) {
        PostOrder(tree, IntegerPowers);
        PostOrder(tree, Reciprocals);
        EvaluateTree(tree.get());
        FoldConstants(tree);
    }
    lastSimplifyWork_ = kSimplifyBudget - loopBudget_;
    loopBudget_ = INT64_MAX;
    store_ = savedStore;
    jumpFlag = savedJump;
}

}  // namespace zv
