// Powers, roots, exponential and logarithms.
#include <cmath>

#include "formula/Arithmetic.h"
#include "formula/BuiltinRules.h"
#include "formula/ComplexMath.h"
#include "formula/Constants.h"

namespace zv::rules {

namespace {

// node.value is written only on success, so a failed rule leaves the previous value in place.
bool SetComplex(ExprNode& node, bool ok, const Complex& v) {
    if (ok) node.value = v;
    return ok;
}

}  // namespace

bool Power(ExprNode& node, const Complex& L, const Complex& R, EvalFlags& flags) {
    // The exponent is tested at every evaluation, so (-2)^a works while a is 3.
    const IntegerTest n = IsInteger(R);
    Complex v;
    // For an integer exponent the result comes from repeated squaring; in real mode the base's
    // imaginary part is dropped first. Example: (-2)^3 gives -8.
    if (n.ok) {
        const Complex base = flags.complexMode ? L : Complex(L.re);
        return SetComplex(node, IntegerPower(flags.complexMode, base, n.n, v), v);
    }
    if (!flags.complexMode) {
        const Real a = L.re;
        // A non-integer power of a negative real has no real value.
        if (a < 0) return false;
        // Near zero the logarithm is pinned at -5000, so an exponent above 1 drives t below -5000
        // and gives 0. Example: 0^1.5 gives t = -7500, so the result is 0.
        const Real l = a < kEps ? -5000 : std::log(a);
        const Real t = R.re * l;
        if (t < -5000) return SetReal(node, 0);
        // The same ±5000 bounds as Exp: below them the value flushes to 0, and above them it is
        // undefined.
        if (t > 5000) return false;
        return SetReal(node, std::exp(t));
    }
    Complex lnA, product;
    // The complex power is e^(R ln L); it fails when L is too near zero for CLn or when the
    // product exceeds the complex bounds.
    if (!CLn(L, lnA) || !ComplexMul(R, lnA, product)) return false;
    return SetComplex(node, CExp(product, v), v);
}

bool Pow(ExprNode& node, const Complex& L, const Complex& R, EvalFlags& flags) {
    const IntegerTest n = IsInteger(L);
    // A non-integer exponent L is undefined in both modes.
    if (!n.ok) return false;
    if (flags.complexMode) {
        Complex v;
        return SetComplex(node, IntegerPower(true, R, n.n, v), v);
    }
    Real v = 0;
    if (!RealIntegerPower(R.re, n.n, v)) return false;
    return SetReal(node, v);
}

bool Root(ExprNode& node, const Complex& L, const Complex& R, EvalFlags& flags) {
    const IntegerTest n = IsInteger(L);
    // The 0th root is rejected because the real branch would divide the logarithm by zero.
    if (!n.ok || n.n == 0) return false;
    if (!flags.complexMode) {
        const Real x = R.re;
        // An even root of a negative number is undefined; an odd root keeps the sign. Example:
        // root(3, -8) gives exp(ln 8 / 3) = 2, negated to -2.
        if (n.n % 2 == 0 && x < 0) return false;
        if (std::fabs(x) < kEps) {
            if (n.n < 0) return false;
            return SetReal(node, 0);
        }
        const Real m = std::exp(std::log(std::fabs(x)) / n.n);
        return SetReal(node, x < 0 ? -m : m);
    }
    const Real s = R.re * R.re + R.im * R.im;
    if (s < kEps) {
        // 0 to a negative power has no value, as in real mode.
        if (n.n < 0) return false;
        node.value = Complex();
        return true;
    }
    // The principal root takes the modulus to the power 1/n and divides the angle by n. Example:
    // root(2, -4) has r = 2 and theta = pi/2, giving 2i.
    const Real r = std::pow(std::sqrt(s), 1.0L / n.n);
    const Real theta = ArgOf(R.re, R.im) / n.n;
    node.value = Complex(r * std::cos(theta), r * std::sin(theta));
    return true;
}

bool Sqrt(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (!flags.complexMode) {
        // Only real mode can fail here; CSqrt is defined everywhere.
        if (R.re < 0) return false;
        return SetReal(node, std::sqrt(R.re));
    }
    node.value = CSqrt(R);
    return true;
}

bool Square(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    Complex v;
    // ModeMul applies the mode's clamping rules, so in real mode a huge square becomes BIG and
    // does not fail.
    return SetComplex(node, ModeMul(flags.complexMode, R, R, v), v);
}

bool Exp(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (!flags.complexMode) {
        const Real x = R.re;
        // Same bounds as in Power: far below zero the value flushes to 0, and far above it is
        // undefined.
        if (x <= -5000) return SetReal(node, 0);
        if (x >= 5000) return false;
        return SetReal(node, std::exp(x));
    }
    Complex v;
    return SetComplex(node, CExp(R, v), v);
}

bool Ln(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (!flags.complexMode) {
        // Real ln requires an argument of at least kEps, not merely a positive one.
        if (R.re < kEps) return false;
        return SetReal(node, std::log(R.re));
    }
    Complex v;
    return SetComplex(node, CLn(R, v), v);
}

bool Log(ExprNode& node, const Complex& L, const Complex& R, EvalFlags& flags) {
    if (!Ln(node, L, R, flags)) return false;
    // Log reuses Ln, so Ln's failures carry over; both parts are then divided by ln 10.
    node.value = Complex(node.value.re / kLn10, node.value.im / kLn10);
    return true;
}

bool Cis(ExprNode& node, const Complex&, const Complex& R, EvalFlags&) {
    // cis x = e^(ix). For an essentially real argument it is computed directly as cos x + i sin x.
    if (std::fabs(R.im) < kEps) {
        node.value = Complex(std::cos(R.re), std::sin(R.re));
        return true;
    }
    Complex v;
    // Otherwise i·z = -Im z + i Re z is passed to CExp, which can fail for large sizes.
    return SetComplex(node, CExp(Complex(-R.im, R.re), v), v);
}

}  // namespace zv::rules
