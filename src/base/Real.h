#pragma once
// The number types of the whole numeric core: 80-bit extended reals, complex
// values made of two of them, and points in space. Conversion to int or
// double happens only at the device-context boundary.
#include <cstdint>
#include <limits>

namespace zv {

using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64 && std::numeric_limits<Real>::max_exponent == 16384,
              "Real must be the 80-bit extended format");

struct Complex {
    Real re = 0;
    Real im = 0;
    constexpr Complex() = default;
    constexpr Complex(Real r, Real i = 0) : re(r), im(i) {}
    friend constexpr bool operator==(const Complex&, const Complex&) = default;
};

struct Vec3 {
    Real x = 0;
    Real y = 0;
    Real z = 0;
};

inline constexpr Real kEps = 1e-16L;

// Limits of the formula language. They are written as the exact bit patterns
// of the extended-precision exponentials (a test checks them against expl), so
// that the arithmetic of the hot loops reads constants instead of asking a
// guarded function-local static at every multiplication.
struct Limits {
    Real big;      // e^5000: overflow bound of real arithmetic
    Real small;    // e^-5000: underflow bound of real arithmetic
    Real pinf;     // e^42: the language's infinity and complex overflow bound
    Real eps;      // 1e-16: the general zero test
};
inline constexpr Limits kLimits{0xb.1ef4b7bf715d351p+7210L, 0xb.8284b537225ea68p-7217L, 0xc.1192ac1008ac9bbp+57L, kEps};
inline constexpr const Limits& NumericLimits() { return kLimits; }

inline constexpr Real kCoordEps = 1e-13L;   // equal coordinates, minimum interval widths
inline constexpr Real kIntegerEps = 1e-9L;  // "is an integer"
inline constexpr int32_t kIntMax = 2147483647;

// Extended to 32-bit integer: halves toward zero (2.5 -> 2, 2.51 -> 3),
// saturating at +-2147483647. Inline, as every pixel of every curve comes
// through here.
inline int32_t RoundToInt(Real v) {
    const bool negative = v < 0;
    const Real a = negative ? -v : v;
    if (!(a <= static_cast<Real>(kIntMax))) return negative ? -kIntMax : kIntMax;  // NaN saturates too
    // floorl switches the x87 rounding mode twice per call. Below 2^63 the
    // extended format has no fraction bits, so adding and taking away 2^63
    // gives a whole neighbour of a (which one depends on the rounding mode);
    // stepping back when it lies above a makes it the floor in every mode.
    constexpr Real kNoFraction = 0x1p63L;
    Real m = (a + kNoFraction) - kNoFraction;
    if (m > a) m -= 1;
    if (a - m > 0.5L) m += 1;
    // m is a whole number below 2^31, exact as a double, and the double
    // conversion needs no mode switch either.
    const int32_t n = static_cast<int32_t>(static_cast<double>(m));
    return negative ? -n : n;
}

struct IntegerTest {
    int32_t n = 0;
    bool ok = false;
};
// ok when the real part is within 1e-9 of an integer of 32-bit range and the
// imaginary part is within 1e-9 of 0.
IntegerTest IsInteger(const Complex& c);

}  // namespace zv
