#pragma once
// The arithmetic primitives of the formula language with its overflow and
// underflow rules: real multiplication and division clamp at BIG and flush
// at SMALL; complex ones are bounded by PINF and flush below EPS. Every
// operation returns false where the result is undefined. The four basic
// operations are inline: every node of every drawn formula goes through them.
#include <cmath>

#include "base/Real.h"

namespace zv {

namespace detail {
// |w| of the complex rules: |Re w| + |Im w|.
inline Real Size(const Complex& w) { return std::fabs(w.re) + std::fabs(w.im); }
}  // namespace detail

// Real mode (operands are real parts).
inline bool RealMul(Real a, Real b, Real& out) {
    // A product between SMALL and BIG in size is the answer of every rule
    // below (two factors beyond BIG or below SMALL cannot give it), so the
    // common case leaves the rules' compares off the value's path.
    const Real p0 = a * b;
    const Real f0 = std::fabs(p0);
    if (f0 >= kLimits.small && f0 <= kLimits.big) {
        out = p0;
        return true;
    }
    const Real fa = std::fabs(a);
    const Real fb = std::fabs(b);
    if (fa > kLimits.big && fb > kLimits.big) return false;
    if (fa < kLimits.small && fb < kLimits.small) {
        out = 0;
        return true;
    }
    // BIG^2 is still far inside the extended range, so the raw product is exact enough to clamp.
    Real p = a * b;
    if (p > kLimits.big) p = kLimits.big;
    else if (p < -kLimits.big) p = -kLimits.big;
    out = p;
    return true;
}

// `signState` receives +1 when a and b have the same sign, else -1.
inline bool RealDiv(Real a, Real b, Real& out, int& signState) {
    signState = ((a < 0) == (b < 0)) ? 1 : -1;
    if (std::fabs(a) > kLimits.big || std::fabs(b) < kLimits.small) return false;
    Real q = a / b;
    const Real fq = std::fabs(q);
    if (fq >= kLimits.small && fq <= kLimits.big) {
        out = q;
        return true;
    }
    if (std::fabs(q) > kLimits.big) q = signState * kLimits.big;
    else if (std::fabs(q) < kLimits.small) q = 0;
    out = q;
    return true;
}

// Complex mode; |w| means |Re w| + |Im w|.
inline bool ComplexMul(const Complex& a, const Complex& b, Complex& out) {
    if (detail::Size(a) > kLimits.pinf || detail::Size(b) > kLimits.pinf) return false;
    const Complex p(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
    const Real s = detail::Size(p);
    if (s > kLimits.pinf) return false;
    out = s < kLimits.eps ? Complex() : p;
    return true;
}

inline bool ComplexDiv(const Complex& a, const Complex& b, Complex& out) {
    if (detail::Size(a) > kLimits.pinf || detail::Size(b) < kLimits.eps) return false;
    // |b| >= EPS keeps s far above the extended range's underflow (s >= EPS^2 / 2),
    // so s is used as it is: raising it to EPS when smaller would shrink every
    // quotient by a divisor below 1e-8 (1/1e-9 would be 1e7).
    const Real s = b.re * b.re + b.im * b.im;
    const Complex q((a.re * b.re + a.im * b.im) / s, (a.im * b.re - a.re * b.im) / s);
    const Real size = detail::Size(q);
    if (size > kLimits.pinf) return false;
    out = size < kLimits.eps ? Complex() : q;
    return true;
}

// "Complex multiplication" as the evaluator uses it: the complex rule in
// complex mode, the real rule of the real parts in real mode.
inline bool ModeMul(bool complexMode, const Complex& a, const Complex& b, Complex& out) {
    if (complexMode) return ComplexMul(a, b, out);
    Real p = 0;
    if (!RealMul(a.re, b.re, p)) return false;
    out = Complex(p);
    return true;
}

// base^n by repeated squaring with the mode's multiplication and the complex
// division for negative n.
bool IntegerPower(bool complexMode, Complex base, int32_t n, Complex& out);

// base^n the same way with the real primitives only (POW in real mode).
// Inline: the flat programs run it for every power by a constant.
inline bool RealIntegerPower(Real base, int32_t n, Real& out) {
    if (n < 0) {
        int sign = 0;
        if (!RealDiv(1, base, base, sign)) return false;
        n = -n;
    }
    Real result = 1;
    while (n > 0) {
        if ((n & 1) && !RealMul(result, base, result)) return false;
        n /= 2;
        if (n > 0 && !RealMul(base, base, base)) return false;
    }
    out = result;
    return true;
}

}  // namespace zv
