// Rounding and step functions: always defined on the real part, with the
// integer they step by as state so that a curve is lifted at every step.
#include <cmath>

#include "formula/BuiltinRules.h"

namespace zv::rules {

namespace {

// floor values become states by the saturating rounding, exact for integers in range.
inline int32_t StateOf(Real integral) { return RoundToInt(integral); }

// The magnitudes are taken through int64 so that negating the most negative int32 cannot overflow.
// gcd(a, 0) is |a|. Example: Euclid(12, -18) steps through (12, 18), (18, 12), (12, 6), (6, 0) and
// returns 6.
int32_t Euclid(int32_t a, int32_t b) {
    uint32_t x = static_cast<uint32_t>(a < 0 ? -static_cast<int64_t>(a) : a);
    uint32_t y = static_cast<uint32_t>(b < 0 ? -static_cast<int64_t>(b) : b);
    while (y != 0) {
        const uint32_t r = x % y;
        x = y;
        y = r;
    }
    return static_cast<int32_t>(x);
}

}  // namespace

// Truncates toward zero, so int(-2.7) = -2. The state is the floor of the magnitude, so int(-0.5)
// and int(0.5) share state 0 and crossing zero raises no jump.
bool Int(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    const Real m = std::floor(std::fabs(R.re));
    NoteState(node, StateOf(m), flags);
    return SetReal(node, R.re < 0 ? -m : m);
}

// The result is R minus its truncation, so frac(-2.7) = -0.7; it shares Int's state and therefore
// jumps at the same points.
bool Frac(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    const Real m = std::floor(std::fabs(R.re));
    NoteState(node, StateOf(m), flags);
    return SetReal(node, R.re - (R.re < 0 ? -m : m));
}

bool Floor(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    const Real v = std::floor(R.re);
    NoteState(node, StateOf(v), flags);
    return SetReal(node, v);
}

bool Ceil(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    const Real v = std::ceil(R.re);
    NoteState(node, StateOf(v), flags);
    return SetReal(node, v);
}

bool Hvs(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    // Zero counts as the positive side, so hvs(0) = 1.
    const int32_t v = R.re < 0 ? 0 : 1;
    NoteState(node, v, flags);
    return SetReal(node, v);
}

// Only the divisor's magnitude is used, so for a nonzero divisor the result lies in [0, |R|).
// Example: mod(-1, 3) has k = floor(-1/3) = -1 and gives -1 + 3 = 2. The state k changes at every
// wrap.
bool Mod(ExprNode& node, const Complex& L, const Complex& R, EvalFlags& flags) {
    const Real m = std::fabs(R.re);
    if (m < NumericLimits().small) return false;
    const Real k = std::floor(L.re / m);
    NoteState(node, StateOf(k), flags);
    return SetReal(node, L.re - m * k);
}

bool Gcd(ExprNode& node, const Complex& L, const Complex& R, EvalFlags& flags) {
    const Real a = std::fabs(L.re);
    const Real b = std::fabs(R.re);
    constexpr Real kMax = static_cast<Real>(kIntMax);
    // Arguments beyond the int32 range are undefined, because they cannot be rounded into Euclid's
    // integers.
    if (a > kMax || b > kMax) return false;
    // If either argument is below 0.5 in size, the result is 0 and not the other argument.
    // Example: gcd(0.3, 6) = 0. The gcd itself serves as the state.
    const int32_t g = (a < 0.5L || b < 0.5L) ? 0 : Euclid(RoundToInt(L.re), RoundToInt(R.re));
    NoteState(node, g, flags);
    return SetReal(node, g);
}

}  // namespace zv::rules
