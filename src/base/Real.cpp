#include "base/Real.h"

#include <cmath>

namespace zv {

int32_t RoundToInt(Real v) {
    const bool negative = v < 0;
    const Real a = std::fabs(v);
    if (!(a <= static_cast<Real>(kIntMax))) return negative ? -kIntMax : kIntMax;  // NaN saturates too
    // floorl switches the x87 rounding mode twice per call, and every pixel
    // of every curve comes through here. Below 2^63 the extended format has
    // no fraction bits, so adding and taking away 2^63 gives a whole
    // neighbour of a (which one depends on the rounding mode); stepping back
    // when it lies above a makes it the floor in every mode.
    constexpr Real kNoFraction = 0x1p63L;
    Real m = (a + kNoFraction) - kNoFraction;
    if (m > a) m -= 1;
    if (a - m > 0.5L) m += 1;
    // m is a whole number below 2^31, exact as a double, and the double
    // conversion needs no mode switch either.
    const int32_t n = static_cast<int32_t>(static_cast<double>(m));
    return negative ? -n : n;
}

IntegerTest IsInteger(const Complex& c) {
    IntegerTest t;
    t.n = RoundToInt(c.re);
    t.ok = std::fabs(c.re) < static_cast<Real>(kIntMax) && std::fabs(static_cast<Real>(t.n) - c.re) < kIntegerEps &&
           std::fabs(c.im) < kIntegerEps;
    return t;
}

}  // namespace zv
