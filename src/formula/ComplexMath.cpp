/*
 * Builds the complex elementary functions from three primitives: CExp, CLn and CSqrt, plus the
 * bounded division and multiplication of Arithmetic.h. Circular functions come from e^(iz),
 * tangents from tanh of iz, and the inverse functions from logarithms. The inverse hyperbolic
 * functions are obtained by rotating the inverse circular ones by i. A failure anywhere (exponent
 * out of bounds, logarithm of a near-zero value, or a divisor below EPS) comes back as false
 * through every caller. ArgOf supplies the angle in (-pi, pi] that CLn and CSqrt use, which places
 * their branch cut along the negative real axis.
 */
#include "formula/ComplexMath.h"

#include <cmath>

#include "formula/Arithmetic.h"

namespace zv {

namespace {

// Multiplying by i turns a + bi into -b + ai; TimesMinusI is the opposite rotation.
inline Complex TimesI(const Complex& z) { return Complex(-z.im, z.re); }
inline Complex TimesMinusI(const Complex& z) { return Complex(z.im, -z.re); }
inline Complex Add(const Complex& a, const Complex& b) { return Complex(a.re + b.re, a.im + b.im); }
inline Complex Sub(const Complex& a, const Complex& b) { return Complex(a.re - b.re, a.im - b.im); }

// e^z and e^-z, the pair every hyperbolic function is made of.
bool ExpPair(const Complex& z, Complex& plus, Complex& minus) {
    // The pair fails if either exponential is out of bounds, so sinh and cosh fail once |Re z|
    // reaches 5000.
    return CExp(z, plus) && CExp(Complex(-z.re, -z.im), minus);
}

}  // namespace

// Any x within kEps of zero takes the axis branch whatever y is, so ArgOf(0, 0) = pi/2. Example:
// ArgOf(-1, 0) = atan(0) + pi = pi.
Real ArgOf(Real x, Real y) {
    if (std::fabs(x) < kEps) return y < 0 ? -kPiExact / 2 : kPiExact / 2;
    const Real a = std::atan(y / x);
    if (x < 0) return y < 0 ? a - kPiExact : a + kPiExact;
    return a;
}

bool CExp(const Complex& z, Complex& out) {
    if (std::fabs(z.re) + std::fabs(z.im) > NumericLimits().pinf) return false;
    // A far negative real part flushes to 0 before exp could underflow, and a real part of 5000 or
    // more fails. The size test first rejects arguments whose cos and sin would be meaningless.
    if (z.re <= -5000) {
        out = Complex();
        return true;
    }
    if (z.re >= 5000) return false;
    const Real m = std::exp(z.re);
    out = Complex(m * std::cos(z.im), m * std::sin(z.im));
    return true;
}

bool CLn(const Complex& z, Complex& out) {
    const Real s = z.re * z.re + z.im * z.im;
    // The squared modulus is compared with kEps. The real part 0.5 ln s equals ln|z| without
    // taking a square root.
    if (s < kEps) return false;
    out = Complex(0.5L * std::log(s), ArgOf(z.re, z.im));
    return true;
}

Complex CSqrt(const Complex& z) {
    const Real s = z.re * z.re + z.im * z.im;
    // The square root of sqrt(s) is |z|^(1/2). The half angle lies in (-pi/2, pi/2], so the real
    // part is never negative. Example: -4 gives r = 2 and half = pi/2, so the result is 2i.
    const Real r = s < kEps ? 0 : std::sqrt(std::sqrt(s));
    const Real half = ArgOf(z.re, z.im) / 2;
    return Complex(r * std::cos(half), r * std::sin(half));
}

// Takes the success flag of the preceding call, so callers can chain the call into it and a
// failure passes straight through.
bool CRecip(bool ok, const Complex& v, Complex& out) { return ok && ComplexDiv(Complex(1), v, out); }

bool CSin(const Complex& z, Complex& out) {
    Complex w, wInv;
    if (!CExp(TimesI(z), w) || !ComplexDiv(Complex(1), w, wInv)) return false;
    // sin z = (w - 1/w) / (2i) with w = e^(iz).
    return ComplexDiv(Sub(w, wInv), Complex(0, 2), out);
}

bool CCos(const Complex& z, Complex& out) {
    Complex w, wInv;
    if (!CExp(TimesI(z), w) || !ComplexDiv(Complex(1), w, wInv)) return false;
    // cos z = (w + 1/w) / 2 with w = e^(iz).
    return ComplexDiv(Add(w, wInv), Complex(2), out);
}

bool CTanh(const Complex& z, Complex& out) {
    Complex e;
    if (!CExp(Complex(2 * z.re, 2 * z.im), e)) return false;
    // tanh z = (e^2z - 1) / (e^2z + 1). The division fails where e^2z is near -1, at tanh's poles.
    return ComplexDiv(Complex(e.re - 1, e.im), Complex(e.re + 1, e.im), out);
}

bool CTan(const Complex& z, Complex& out) {
    Complex t;
    // tan z = -i tanh(iz).
    if (!CTanh(TimesI(z), t)) return false;
    out = TimesMinusI(t);
    return true;
}

bool CSinh(const Complex& z, Complex& out) {
    Complex p, m;
    // sinh z = (e^z - e^-z) / 2, and cosh below uses the sum.
    return ExpPair(z, p, m) && ComplexDiv(Sub(p, m), Complex(2), out);
}

bool CCosh(const Complex& z, Complex& out) {
    Complex p, m;
    return ExpPair(z, p, m) && ComplexDiv(Add(p, m), Complex(2), out);
}

bool CArcsin(const Complex& z, Complex& out) {
    Complex sq, l;
    // arcsin z = -i ln(iz + sqrt(1 - z^2)), using CSqrt's principal branch.
    if (!ComplexMul(z, z, sq)) return false;
    const Complex root = CSqrt(Complex(1 - sq.re, -sq.im));
    if (!CLn(Add(TimesI(z), root), l)) return false;
    out = TimesMinusI(l);
    return true;
}

bool CArccos(const Complex& z, Complex& out) {
    // i sqrt(1 - z^2) rather than sqrt(z^2 - 1): the latter puts a cut along
    // (-1, 1), where arccos is smooth, and flips the sign of the value below it.
    Complex sq, l;
    if (!ComplexMul(z, z, sq)) return false;
    const Complex root = TimesI(CSqrt(Complex(1 - sq.re, -sq.im)));
    if (!CLn(Add(z, root), l)) return false;
    out = TimesMinusI(l);
    return true;
}

bool CArctan(const Complex& z, Complex& out) {
    const Complex iz = TimesI(z);
    Complex q, l;
    // arctan z = (i/2) ln((1 - iz) / (1 + iz)). Multiplying l by i/2 gives (-Im l / 2, Re l / 2).
    if (!ComplexDiv(Complex(1 - iz.re, -iz.im), Complex(1 + iz.re, iz.im), q) || !CLn(q, l)) return false;
    out = Complex(-l.im / 2, l.re / 2);
    return true;
}

bool CArccot(const Complex& z, Complex& out) {
    Complex a;
    if (!CArctan(z, a)) return false;
    // arccot z = pi/2 - arctan z, the same form as the real rule.
    out = Complex(kPiExact / 2 - a.re, -a.im);
    return true;
}

bool CArgsinh(const Complex& z, Complex& out) {
    Complex a;
    // argsinh z = -i arcsin(iz).
    if (!CArcsin(TimesI(z), a)) return false;
    out = TimesMinusI(a);
    return true;
}

bool CArgcosh(const Complex& z, Complex& out) {
    // argcosh z = +-i arccos z; the branch with a non-negative real part agrees
    // with the real function on [1, inf) (the other one would give -argcosh 2 at 2).
    Complex a;
    if (!CArccos(z, a)) return false;
    Complex w = TimesI(a);
    // Negates w when its real part is negative, or when it lies on the imaginary axis with a
    // negative imaginary part.
    if (w.re < 0 || (w.re == 0 && w.im < 0)) w = Complex(-w.re, -w.im);
    out = w;
    return true;
}

bool CArgtanh(const Complex& z, Complex& out) {
    Complex a;
    // argtanh z = -i arctan(iz).
    if (!CArctan(TimesI(z), a)) return false;
    out = TimesMinusI(a);
    return true;
}

bool CArgcoth(const Complex& z, Complex& out) {
    // 1/2 ln((z + 1)/(z - 1)) directly: going through arccot(iz) picks the
    // branch with imaginary part pi on the real axis beyond 1.
    Complex q, l;
    if (!ComplexDiv(Complex(z.re + 1, z.im), Complex(z.re - 1, z.im), q) || !CLn(q, l)) return false;
    // Halving both parts of the logarithm gives 1/2 ln((z + 1) / (z - 1)).
    out = Complex(l.re / 2, l.im / 2);
    return true;
}

}  // namespace zv
