// Trigonometric and hyperbolic functions and their inverses. In real mode
// the functions with poles keep the sign of the vanishing factor as their
// state, so a curve is lifted where it passes a pole.
#include <cmath>

#include "formula/Arithmetic.h"
#include "formula/BuiltinRules.h"
#include "formula/ComplexMath.h"

namespace zv::rules {

namespace {

constexpr Real kTrigLimit = 5e18L;  // beyond this the argument has no digits of its period left

using ComplexFn = bool (*)(const Complex&, Complex&);

// On failure node.value is left unchanged.
bool Apply(ExprNode& node, ComplexFn f, const Complex& z) {
    Complex v;
    if (!f(z, v)) return false;
    node.value = v;
    return true;
}

bool ApplyRecip(ExprNode& node, ComplexFn f, const Complex& z) {
    Complex v, r;
    // CRecip receives f's success flag, and v, which f filled in. The reciprocal fails when f
    // failed or when |v| is below EPS under ComplexDiv's rule, so a pole shows up as undefined in
    // complex mode.
    if (!CRecip(f(z, v), v, r)) return false;
    node.value = r;
    return true;
}

// Zero counts as positive, so the state is only ever -1 or 1.
inline int32_t SignState(Real v) { return v < 0 ? -1 : 1; }

}  // namespace

bool Sin(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CSin, R);
    if (std::fabs(R.re) > kTrigLimit) return false;
    return SetReal(node, std::sin(R.re));
}

bool Cos(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CCos, R);
    if (std::fabs(R.re) > kTrigLimit) return false;
    return SetReal(node, std::cos(R.re));
}

bool Tan(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CTan, R);
    const Real x = R.re;
    if (std::fabs(x) > kTrigLimit) return false;
    const Real c = std::cos(x);
    // The state is noted before the pole test, so even an evaluation that is undefined at the pole
    // records which side it fell on. The sign of cos flips at pi/2, and that flip raises the jump
    // flag.
    NoteState(node, SignState(c), flags);
    if (std::fabs(c) < kEps) return false;
    return SetReal(node, std::sin(x) / c);
}

bool Sec(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return ApplyRecip(node, CCos, R);
    if (std::fabs(R.re) > kTrigLimit) return false;
    const Real c = std::cos(R.re);
    // Same order as Tan: the side of cos is recorded first, then a value too near the pole is
    // rejected.
    NoteState(node, SignState(c), flags);
    if (std::fabs(c) < kEps) return false;
    return SetReal(node, 1 / c);
}

bool Csc(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return ApplyRecip(node, CSin, R);
    if (std::fabs(R.re) > kTrigLimit) return false;
    const Real s = std::sin(R.re);
    // The pole is at the zeros of sin, so the state follows sin's sign.
    NoteState(node, SignState(s), flags);
    if (std::fabs(s) < kEps) return false;
    return SetReal(node, 1 / s);
}

bool Cot(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return ApplyRecip(node, CTan, R);
    const Real s = std::sin(R.re);
    // The state follows sin's sign because cot has its poles at the zeros of sin.
    NoteState(node, SignState(s), flags);
    if (std::fabs(s) < kEps) return false;
    return SetReal(node, std::cos(R.re) / s);
}

bool Sinh(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CSinh, R);
    // ±5000 bounds the argument so the result stays inside the range where exp is taken elsewhere.
    if (std::fabs(R.re) >= 5000) return false;
    return SetReal(node, std::sinh(R.re));
}

bool Cosh(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CCosh, R);
    if (std::fabs(R.re) >= 5000) return false;
    return SetReal(node, std::cosh(R.re));
}

bool Tanh(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CTanh, R);
    // Beyond ±5000, tanh saturates to ±1 and does not fail.
    if (std::fabs(R.re) >= 5000) return SetReal(node, R.re < 0 ? -1 : 1);
    return SetReal(node, std::tanh(R.re));
}

bool Sech(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return ApplyRecip(node, CCosh, R);
    // Beyond ±5000, sech is set to 0.
    if (std::fabs(R.re) >= 5000) return SetReal(node, 0);
    return SetReal(node, 1 / std::cosh(R.re));
}

bool Coth(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return ApplyRecip(node, CTanh, R);
    // An argument within kEps of zero is rejected before the state is noted, so only defined
    // values update the state.
    if (std::fabs(R.re) <= kEps) return false;
    const Real t = std::tanh(R.re);
    NoteState(node, SignState(t), flags);
    return SetReal(node, 1 / t);
}

bool Csch(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return ApplyRecip(node, CSinh, R);
    if (std::fabs(R.re) <= kEps) return false;
    const Real s = std::sinh(R.re);
    NoteState(node, SignState(s), flags);
    return SetReal(node, 1 / s);
}

bool Arcsin(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CArcsin, R);
    // Outside [-1, 1] real arcsin is undefined; complex mode handles those arguments.
    if (std::fabs(R.re) > 1) return false;
    return SetReal(node, std::asin(R.re));
}

bool Arccos(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CArccos, R);
    if (std::fabs(R.re) > 1) return false;
    return SetReal(node, std::acos(R.re));
}

bool Arctan(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CArctan, R);
    return SetReal(node, std::atan(R.re));
}

bool Arccot(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CArccot, R);
    // pi/2 - atan x keeps arccot in (0, pi) and continuous through 0; for example, arccot(-1) =
    // 3pi/4.
    return SetReal(node, kPiExact / 2 - std::atan(R.re));
}

bool Argsinh(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CArgsinh, R);
    // ln(x + sqrt(x^2 + 1)) cancels to nothing for large negative x; asinh is that function done right.
    return SetReal(node, std::asinh(R.re));
}

bool Argcosh(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CArgcosh, R);
    // Real argcosh is defined only from 1 upward.
    if (R.re < 1) return false;
    return SetReal(node, std::acosh(R.re));
}

bool Argtanh(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CArgtanh, R);
    // The argument must stay at least kEps inside ±1, so values just short of the poles are
    // rejected too.
    if (std::fabs(R.re) + kEps > 1) return false;
    return SetReal(node, std::atanh(R.re));
}

bool Argcoth(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) return Apply(node, CArgcoth, R);
    const Real x = R.re;
    // Needs |x| of at least 1 + kEps. The logarithm of (x+1)/(x-1) is then of a positive number on
    // both sides.
    if (std::fabs(x) < 1 + kEps) return false;
    return SetReal(node, 0.5L * std::log((x + 1) / (x - 1)));
}

}  // namespace zv::rules
