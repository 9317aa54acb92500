/*
 * Builds the symbolic derivative of an expression tree with respect to one letter. Deriver::D
 * sends numbers, letters and non-differentiable functions to the leaf rule and returns 0 early
 * when both operands of an operator are constant leaves. It then tries the shape-based rules in
 * Structural before the table of one-argument function rules, which multiply u' by a factor or
 * divide it by a divisor. Nodes that match neither differentiate to 0. Every builder copies the
 * subtrees it uses, so the result shares no node with the input. Differentiate runs the Deriver in
 * the translator's current mode and passes the result through SimplifyTree.
 */
#include "formula/Differentiate.h"

#include <algorithm>
#include <iterator>

#include "formula/Constants.h"
#include "formula/FormulaTranslator.h"

namespace zv {

// The former node moves into the right child, so node is replaced in place by 0 - node.
void NegateTree(Tree& node) {
    Tree former = std::move(node);
    node = MakeNode(op::kSub, NumberNode(Complex(0)), std::move(former));
}

namespace {

// ---- tree builders: every argument is a tree of its own, never shared ----

Tree Num(Real re, Real im = 0) { return NumberNode(Complex(re, im)); }
// Every use of an input subtree goes through this copy, so the derivative can be freed apart from
// the input tree.
Tree Copy(const ExprNode* node) { return CopyTree(node); }
// The argument goes on the right and left stays null, which is where U and the table rules look
// for u.
Tree Fn(op::Code code, Tree arg) { return MakeNode(code, nullptr, std::move(arg)); }
Tree Fn(op::Code code, const ExprNode* arg) { return Fn(code, Copy(arg)); }
Tree Add(Tree l, Tree r) { return MakeNode(op::kAdd, std::move(l), std::move(r)); }
Tree Sub(Tree l, Tree r) { return MakeNode(op::kSub, std::move(l), std::move(r)); }
Tree Mul(Tree l, Tree r) { return MakeNode(op::kMul, std::move(l), std::move(r)); }
Tree Div(Tree l, Tree r) { return MakeNode(op::kDiv, std::move(l), std::move(r)); }
Tree Sq(Tree t) { return Fn(op::kSquare, std::move(t)); }
Tree Sq(const ExprNode* t) { return Sq(Copy(t)); }
// Negation here is a product by -1, unlike NegateTree, which builds 0 - t.
Tree Negated(Tree t) { return Mul(Num(-1), std::move(t)); }
// A node of `code` with three children, as the joins, selectors and periodic extensions have.
Tree Node3(op::Code code, Tree l, Tree r, Tree third, int32_t state = 0) {
    Tree node = MakeNode(code, std::move(l), std::move(r));
    node->third = std::move(third);
    node->state = state;
    return node;
}

// Derivatives are 0 whatever the arguments: numbers, letters and functions
// that have no derivative rule.
bool HasZeroDerivative(op::Code c) {
    switch (c) {
        case op::kNumber: case op::kNinf: case op::kPinf: case op::kFact: case op::kBinom: case op::kRand:
        case op::kZeta: case op::kGamma: case op::kMod: case op::kGcd:
            return true;
        default:
            return op::IsLetter(c);
    }
}

// Operators and the functions of two or more arguments: both operands count.
bool IsInfix(op::Code c) {
    switch (c) {
        case op::kMul: case op::kAdd: case op::kSub: case op::kDiv: case op::kPow: case op::kBar:
        case op::kSum: case op::kProd: case op::kSumTerm: case op::kSumBounds:
        case op::kIter: case op::kRoot: case op::kPower: case op::kBinom: case op::kArg2: case op::kLog2:
        case op::kMax: case op::kMin: case op::kJoin: case op::kAbsN: case op::kSelectRight:
        case op::kSelectLeft: case op::kMod: case op::kGcd:
            return true;
        default:
            return false;
    }
}

class Deriver;
// A one-argument function keeps its argument u in the right child.
const ExprNode* U(const ExprNode* node) { return node->right.get(); }
// Builds the factor (chain rule) or the divisor (quotient rule) of a function
// node; the argument u is node->right.
using FactorBuilder = Tree (*)(const Deriver&, const ExprNode* node);

struct FunctionRule {
    op::Code code;
    bool quotient;  // u' / divisor instead of u' * factor
    bool negate;    // the whole result is negated
    FactorBuilder build;
};

class Deriver {
public:
    Deriver(op::Code variable, bool complexMode) : var_(variable), complex_(complexMode) {}

    Tree D(const ExprNode* n) const;
    bool ComplexMode() const { return complex_; }

private:
    bool IsConstantLeaf(const ExprNode* n) const;
    Tree LeafDerivative(op::Code code) const;
    Tree Structural(const ExprNode* n) const;
    Tree FromTable(const ExprNode* n) const;

    op::Code var_;
    bool complex_;
};

Tree CisFactor(const Deriver& d, const ExprNode* n) {
    const ExprNode* u = n->right.get();
    // cis' = i cis. A real-mode product drops imaginary parts, so there the
    // factor is written as cis(u + pi/2), whose real part is -sin u.
    if (d.ComplexMode()) return Mul(Num(0, 1), Fn(op::kCis, u));
    return Fn(op::kCis, Add(Copy(u), Num(kPiValue / 2)));
}

// For a kPower node with exponent e on the left and base u on the right, the factor is e * power(e
// - 1, u). A numeric exponent is lowered now, so 3 becomes 2 instead of 3 - 1. The exponent is
// used as a constant factor.
Tree PowerFactor(const Deriver&, const ExprNode* n) {
    const ExprNode* e = n->left.get();
    Tree lowered = e->op == op::kNumber ? Num(e->value.re - 1, e->value.im) : Sub(Copy(e), Num(1));
    return Mul(Copy(e), MakeNode(op::kPower, std::move(lowered), Copy(n->right.get())));
}

// FromTable scans this array in order, so the first entry with a given code is the one used.
const FunctionRule kFunctionRules[] = {
    // u' * factor
    {op::kExp, false, false, [](const Deriver&, const ExprNode* n) { return Fn(op::kExp, U(n)); }},
    {op::kCis, false, false, CisFactor},
    {op::kLn, false, false, [](const Deriver&, const ExprNode* n) { return MakeNode(op::kPower, Num(-1), Copy(U(n))); }},
    {op::kSin, false, false, [](const Deriver&, const ExprNode* n) { return Fn(op::kCos, U(n)); }},
    {op::kCos, false, true, [](const Deriver&, const ExprNode* n) { return Fn(op::kSin, U(n)); }},
    {op::kTan, false, false, [](const Deriver&, const ExprNode* n) { return Sq(Fn(op::kSec, U(n))); }},
    {op::kSec, false, false,
     [](const Deriver&, const ExprNode* n) { return Mul(Fn(op::kSec, U(n)), Fn(op::kTan, U(n))); }},
    {op::kCsc, false, false,
     [](const Deriver&, const ExprNode* n) { return Negated(Mul(Fn(op::kCsc, U(n)), Fn(op::kCot, U(n)))); }},
    {op::kCot, false, false, [](const Deriver&, const ExprNode* n) { return Negated(Sq(Fn(op::kCsc, U(n)))); }},
    {op::kSinh, false, false, [](const Deriver&, const ExprNode* n) { return Fn(op::kCosh, U(n)); }},
    {op::kCosh, false, false, [](const Deriver&, const ExprNode* n) { return Fn(op::kSinh, U(n)); }},
    {op::kTanh, false, false, [](const Deriver&, const ExprNode* n) { return Sq(Fn(op::kSech, U(n))); }},
    {op::kSech, false, false,
     [](const Deriver&, const ExprNode* n) { return Negated(Mul(Fn(op::kSech, U(n)), Fn(op::kTanh, U(n)))); }},
    {op::kCoth, false, false, [](const Deriver&, const ExprNode* n) { return Negated(Sq(Fn(op::kCsch, U(n)))); }},
    {op::kCsch, false, false,
     [](const Deriver&, const ExprNode* n) { return Negated(Mul(Fn(op::kCsch, U(n)), Fn(op::kCoth, U(n)))); }},
    {op::kErf, false, false,
     [](const Deriver&, const ExprNode* n) {
         // d/du erf u = 2/sqrt(pi) * e^(-u^2).
         return Mul(Num(kTwoOverSqrtPi), Fn(op::kExp, Negated(Sq(U(n)))));
     }},
    {op::kGauss, false, false,
     [](const Deriver&, const ExprNode* n) { return Negated(Mul(Copy(U(n)), Fn(op::kGauss, U(n)))); }},
    {op::kSquare, false, false, [](const Deriver&, const ExprNode* n) { return Mul(Num(2), Copy(U(n))); }},
    {op::kPower, false, false, PowerFactor},
    {op::kAbs, false, false, [](const Deriver&, const ExprNode* n) { return Fn(op::kSgn, U(n)); }},
    {op::kRoot, false, false,
     [](const Deriver&, const ExprNode* n) { return Div(Copy(n), Mul(Copy(n->left.get()), Copy(U(n)))); }},
    {op::kFrac, false, false,
     [](const Deriver&, const ExprNode* n) {
         // Stands for 1 where FRAC is differentiable and is undefined at its jumps.
         Tree factor = Fn(op::kFracFactor, U(n));
         // aux records which function the factor node stands for.
         factor->aux = op::kFrac;
         return factor;
     }},
    // u' / divisor
    {op::kSqrt, true, false, [](const Deriver&, const ExprNode* n) { return Mul(Num(2), Fn(op::kSqrt, U(n))); }},
    {op::kLog, true, false, [](const Deriver&, const ExprNode* n) { return Mul(Num(kLn10), Copy(U(n))); }},
    {op::kArcsin, true, false,
     [](const Deriver&, const ExprNode* n) { return Fn(op::kSqrt, Sub(Num(1), Sq(U(n)))); }},
    {op::kArccos, true, true,
     [](const Deriver&, const ExprNode* n) { return Fn(op::kSqrt, Sub(Num(1), Sq(U(n)))); }},
    {op::kArctan, true, false, [](const Deriver&, const ExprNode* n) { return Add(Num(1), Sq(U(n))); }},
    {op::kArccot, true, true, [](const Deriver&, const ExprNode* n) { return Add(Num(1), Sq(U(n))); }},
    {op::kArgsinh, true, false,
     [](const Deriver&, const ExprNode* n) { return Fn(op::kSqrt, Add(Sq(U(n)), Num(1))); }},
    {op::kArgcosh, true, false,
     [](const Deriver&, const ExprNode* n) {
         // The divisor is written as the product of two roots, sqrt(u-1) * sqrt(u+1), rather than
         // as one root of u^2 - 1.
         return Mul(Fn(op::kSqrt, Sub(Copy(U(n)), Num(1))), Fn(op::kSqrt, Add(Copy(U(n)), Num(1))));
     }},
    // The squared roots keep the functions' domains: undefined outside them.
    {op::kArgtanh, true, false,
     [](const Deriver&, const ExprNode* n) { return Sq(Fn(op::kSqrt, Sub(Num(1), Sq(U(n))))); }},
    {op::kArgcoth, true, false,
     [](const Deriver&, const ExprNode* n) { return Negated(Sq(Fn(op::kSqrt, Sub(Sq(U(n)), Num(1))))); }},
};

// Numbers are always constant, and so are letters other than the variable. In complex mode z moves
// whenever the variable is x, y or z, so d/dx of z is not treated as 0.
bool Deriver::IsConstantLeaf(const ExprNode* n) const {
    if (n->op == op::kNumber) return true;
    if (!op::IsLetter(n->op) || n->op == var_) return false;
    // z = x + iy moves with x and y.
    const bool zMoves = var_ == op::kLetterX || var_ == op::kLetterY || var_ == op::kLetterZ;
    return !(complex_ && n->op == op::kLetterZ && zMoves);
}

// Since z = x + iy, dz/dx = 1 and dz/dy = i. Any other leaf or zero-derivative function gives 0.
Tree Deriver::LeafDerivative(op::Code code) const {
    if (code == var_) return Num(1);
    if (complex_ && code == op::kLetterZ) {
        if (var_ == op::kLetterX) return Num(1);
        if (var_ == op::kLetterY) return Num(0, 1);
    }
    return Num(0);
}

// Rules that look at the shape of the node rather than at one argument.
Tree Deriver::Structural(const ExprNode* n) const {
    const ExprNode* L = n->left.get();
    const ExprNode* R = n->right.get();
    switch (n->op) {
        case op::kAdd: return Add(D(L), D(R));
        case op::kSub: return Sub(D(L), D(R));
        case op::kMul:
            // For c * pow(n, u), the constants are multiplied now. For example, 3 * pow(2, u)
            // becomes u' * (6 * pow(1, u)). The complex product ce is written out by hand.
            if (L && L->op == op::kNumber && R && R->op == op::kPower && R->left && R->left->op == op::kNumber) {
                // c * pow(n, u): fold c*n and n-1 now.
                const Complex c = L->value, e = R->left->value;
                const Complex ce(c.re * e.re - c.im * e.im, c.re * e.im + c.im * e.re);
                Tree power = MakeNode(op::kPower, Num(e.re - 1, e.im), Copy(R->right.get()));
                return Mul(D(R->right.get()), Mul(NumberNode(ce), std::move(power)));
            }
            // Product rule: L * R' + R * L'.
            return Add(Mul(Copy(L), D(R)), Mul(Copy(R), D(L)));
        // Quotient rule: (R * L' - L * R') / R^2.
        case op::kDiv: return Div(Sub(Mul(Copy(R), D(L)), Mul(Copy(L), D(R))), Sq(R));
        case op::kPow:
            // For L^R, the rule is L^R * (R' ln L + R * L' / L), which covers a variable base and
            // a variable exponent together.
            return Mul(Copy(n), Add(Mul(D(R), Fn(op::kLn, L)), Mul(Copy(R), Div(D(L), Copy(L)))));
        // Both pieces are differentiated, while the third child and the state are kept so the same
        // condition chooses between them.
        case op::kJoin: return Node3(op::kJoin, D(L), D(R), Copy(n->third.get()), n->state);
        case op::kRe:
        case op::kConj:
        // These commute with differentiation, so only the argument is differentiated.
        case op::kIm: return Fn(n->op, D(R));
        case op::kSum:
        case op::kProd: {
            // A sum or product without a term node returns null. FromTable has no rule for these,
            // so D then gives 0.
            if (!L || L->op != op::kSumTerm || !L->left) return nullptr;
            const ExprNode* term = L->left.get();
            if (n->op == op::kSum) {
                Tree derived = MakeNode(op::kSumTerm, D(term), Copy(L->right.get()));
                return MakeNode(op::kSum, std::move(derived), Copy(R));
            }
            // (prod f)' = prod f * sum f'/f
            Tree logDerivative = MakeNode(op::kSumTerm, Div(D(term), Copy(term)), Copy(L->right.get()));
            return Mul(Copy(n), MakeNode(op::kSum, std::move(logDerivative), Copy(R)));
        }
        // Re(u)Re(u') + Im(u)Im(u') and Re(u)Im(u') - Im(u)Re(u') are the parts
        // of conj(u) u'. Written so, u' occurs once: written out, every nested
        // ABS or ARG would double the size of the derivative.
        case op::kAbs:
            // In real mode this falls through to the table's rule, u' * sgn u.
            if (!complex_) return nullptr;  // u' sgn u, from the table
            return Div(Fn(op::kRe, Mul(Fn(op::kConj, R), D(R))), Fn(op::kAbs, R));
        case op::kArg: return Div(Fn(op::kIm, Mul(Fn(op::kConj, R), D(R))), Sq(Fn(op::kAbs, R)));
        // The rule is that of sqrt(L^2 + R^2): (L * L' + R * R') / ABSN.
        case op::kAbsN: return Div(Add(Mul(Copy(L), D(L)), Mul(Copy(R), D(R))), Copy(n));
        // (L * R' - R * L') / (L^2 + R^2).
        case op::kArg2: return Div(Sub(Mul(Copy(L), D(R)), Mul(Copy(R), D(L))), Add(Sq(L), Sq(R)));
        case op::kMax:
        case op::kMin:
            // The selector picks between L' and R' by the sign of L - R. Under Run's rule, MAX
            // takes R' where L - R < 0, and MIN takes R' where L - R >= 0.
            return Node3(n->op == op::kMax ? op::kSelectRight : op::kSelectLeft, D(L), D(R), Sub(Copy(L), Copy(R)));
        case op::kIter: return Node3(op::kIterProduct, D(R), Copy(R), nullptr, n->state);
        // Only the right child is differentiated; the left child and the third child are copied
        // unchanged.
        case op::kPeriodic: return Node3(op::kPeriodic, Copy(L), D(R), Copy(n->third.get()));
        // A null result lets D try the function table next.
        default: return nullptr;
    }
}

Tree Deriver::FromTable(const ExprNode* n) const {
    const auto* rule = std::find_if(std::begin(kFunctionRules), std::end(kFunctionRules),
                                    [n](const FunctionRule& r) { return r.code == n->op; });
    if (rule == std::end(kFunctionRules)) return nullptr;
    if (rule->code == op::kRoot || rule->code == op::kPower) {
        // A root or power node without a left child has no rule here. It returns null, and D gives
        // 0.
        if (!n->left) return nullptr;
    }
    // For example, ARCCOS u becomes 0 - u' / sqrt(1 - u^2): it is a quotient entry, and the negate
    // flag is applied by NegateTree.
    Tree du = D(n->right.get());
    Tree built = rule->build(*this, n);
    Tree result = rule->quotient ? Div(std::move(du), std::move(built)) : Mul(std::move(du), std::move(built));
    if (rule->negate) NegateTree(result);
    return result;
}

Tree Deriver::D(const ExprNode* n) const {
    // An absent child has derivative 0, so the rules can call D on children that may be missing.
    if (!n) return Num(0);
    if (HasZeroDerivative(n->op)) return LeafDerivative(n->op);
    const ExprNode* L = n->left.get();
    const ExprNode* R = n->right.get();
    if (IsInfix(n->op) && L && R && IsConstantLeaf(L) && IsConstantLeaf(R)) return Num(0);
    if (n->op == op::kAdd || n->op == op::kSub) {
        // Shortcuts: u + c and u - c give u', and c + u gives u'. The form c - u needs its sign,
        // so it goes on to Structural.
        if (R && IsConstantLeaf(R)) return D(L);
        if (n->op == op::kAdd && L && IsConstantLeaf(L)) return D(R);
    }
    // Structural runs before the table so that ABS in complex mode uses the conj(u) u' rule
    // instead of the table's sgn rule.
    if (Tree t = Structural(n)) return t;
    if (Tree t = FromTable(n)) return t;
    // INT, SGN, HVS, FLOOR, CEIL, the selectors, 199, 222, the fallback and
    // the hidden slots: 0, also at their jumps.
    return Num(0);
}

}  // namespace

Tree FormulaTranslator::Differentiate(const ExprNode* tree, op::Code letter) {
    // The variable is kept on the translator, and the Deriver works on its own copy of it.
    diffVariable_ = letter;
    Tree result = Deriver(diffVariable_, complexMode).D(tree);
    // The result passes through SimplifyTree before it is returned.
    SimplifyTree(result);
    return result;
}

}  // namespace zv
