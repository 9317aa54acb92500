#include "formula/Arithmetic.h"

#include <cmath>

namespace zv {

namespace {

inline Real Size(const Complex& w) { return std::fabs(w.re) + std::fabs(w.im); }

}  // namespace

bool RealMul(Real a, Real b, Real& out) {
    const Limits& lim = NumericLimits();
    const Real fa = std::fabs(a);
    const Real fb = std::fabs(b);
    if (fa > lim.big && fb > lim.big) return false;
    if (fa < lim.small && fb < lim.small) {
        out = 0;
        return true;
    }
    // BIG^2 is still far inside the extended range, so the raw product is exact enough to clamp.
    Real p = a * b;
    if (p > lim.big) p = lim.big;
    else if (p < -lim.big) p = -lim.big;
    out = p;
    return true;
}

bool RealDiv(Real a, Real b, Real& out, int& signState) {
    const Limits& lim = NumericLimits();
    signState = ((a < 0) == (b < 0)) ? 1 : -1;
    if (std::fabs(a) > lim.big || std::fabs(b) < lim.small) return false;
    Real q = a / b;
    if (std::fabs(q) > lim.big) q = signState * lim.big;
    else if (std::fabs(q) < lim.small) q = 0;
    out = q;
    return true;
}

bool ComplexMul(const Complex& a, const Complex& b, Complex& out) {
    const Limits& lim = NumericLimits();
    if (Size(a) > lim.pinf || Size(b) > lim.pinf) return false;
    const Complex p(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
    const Real s = Size(p);
    if (s > lim.pinf) return false;
    out = s < lim.eps ? Complex() : p;
    return true;
}

bool ComplexDiv(const Complex& a, const Complex& b, Complex& out) {
    const Limits& lim = NumericLimits();
    if (Size(a) > lim.pinf || Size(b) < lim.eps) return false;
    Real s = b.re * b.re + b.im * b.im;
    if (s < lim.eps) s = lim.eps;
    const Complex q((a.re * b.re + a.im * b.im) / s, (a.im * b.re - a.re * b.im) / s);
    const Real size = Size(q);
    if (size > lim.pinf) return false;
    out = size < lim.eps ? Complex() : q;
    return true;
}

bool ModeMul(bool complexMode, const Complex& a, const Complex& b, Complex& out) {
    if (complexMode) return ComplexMul(a, b, out);
    Real p = 0;
    if (!RealMul(a.re, b.re, p)) return false;
    out = Complex(p);
    return true;
}

bool IntegerPower(bool complexMode, Complex base, int32_t n, Complex& out) {
    // n is at least -2147483647 (RoundToInt saturates), so -n never overflows.
    if (n < 0) {
        Complex inv;
        if (!ComplexDiv(Complex(1), base, inv)) return false;
        base = inv;
        n = -n;
    }
    Complex result(1);
    while (n > 0) {
        if (n & 1) {
            if (!ModeMul(complexMode, result, base, result)) return false;
        }
        n /= 2;
        if (n > 0 && !ModeMul(complexMode, base, base, base)) return false;
    }
    out = result;
    return true;
}

bool RealIntegerPower(Real base, int32_t n, Real& out) {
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
