// Absolute value, argument, sign, parts, MAX/MIN and random numbers.
#include <cmath>

#include "base/Random.h"
#include "formula/BuiltinRules.h"
#include "formula/ComplexMath.h"

namespace zv::rules {

bool Abs(ExprNode& node, const Complex&, const Complex& R, EvalFlags&) {
    // The squared modulus is compared with kEps, so any R with modulus below sqrt(kEps) gives
    // exactly 0.
    const Real s = R.re * R.re + R.im * R.im;
    return SetReal(node, s < kEps ? 0 : std::sqrt(s));
}

// Only the real parts are combined; any imaginary part of either argument is ignored.
bool AbsN(ExprNode& node, const Complex& L, const Complex& R, EvalFlags&) {
    // A longer abs(a, b, c) arrives as a chain whose left node already holds sqrt(a^2 + b^2).
    return SetReal(node, std::sqrt(L.re * L.re + R.re * R.re));
}

bool Arg(ExprNode& node, const Complex&, const Complex& R, EvalFlags&) { return SetReal(node, ArgOf(R.re, R.im)); }

bool Arg2(ExprNode& node, const Complex& L, const Complex& R, EvalFlags&) { return SetReal(node, ArgOf(L.re, R.re)); }

// In complex mode the result is the unit vector R/|R| with no state kept; for example, 3+4i gives
// 0.6+0.8i.
bool Sgn(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) {
        const Real s = R.re * R.re + R.im * R.im;
        if (s < kEps) {
            node.value = Complex();
            return true;
        }
        const Real m = std::sqrt(s);
        node.value = Complex(R.re / m, R.im / m);
        return true;
    }
    // In real mode the sign (-1, 0 or 1) doubles as the state, so a curve crossing zero raises the
    // jump flag.
    const int32_t v = R.re < 0 ? -1 : (R.re > 0 ? 1 : 0);
    NoteState(node, v, flags);
    return SetReal(node, v);
}

bool Re(ExprNode& node, const Complex&, const Complex& R, EvalFlags&) { return SetReal(node, R.re); }

bool Im(ExprNode& node, const Complex&, const Complex& R, EvalFlags&) { return SetReal(node, R.im); }

bool Conj(ExprNode& node, const Complex&, const Complex& R, EvalFlags&) {
    node.value = Complex(R.re, -R.im);
    return true;
}

// Only real parts are compared, and a tie returns L.
bool Max(ExprNode& node, const Complex& L, const Complex& R, EvalFlags&) {
    return SetReal(node, L.re >= R.re ? L.re : R.re);
}

bool Min(ExprNode& node, const Complex& L, const Complex& R, EvalFlags&) {
    return SetReal(node, L.re <= R.re ? L.re : R.re);
}

bool Rand(ExprNode& node, const Complex&, const Complex& R, EvalFlags&) {
    const Real u = ProcessRandom().Uniform(0, 1);
    // The draw u is mapped by 2u - 1 onto -1..1 and then scaled by R.re, so rand(5) lies between
    // -5 and 5.
    return SetReal(node, (2 * u - 1) * R.re);
}

}  // namespace zv::rules
