#include "base/Real.h"

#include <cmath>

namespace zv {

int32_t RoundToInt(Real v) {
    const bool negative = v < 0;
    const Real a = std::fabs(v);
    if (!(a <= static_cast<Real>(kIntMax))) return negative ? -kIntMax : kIntMax;  // NaN saturates too
    Real m = std::floor(a);
    if (a - m > 0.5L) m += 1;
    // Converted through double: m is a whole number below 2^31, exact there,
    // while a direct conversion of an 80-bit value switches the x87 rounding
    // mode twice per call, and the evaluator calls this for every integer power.
    const int32_t n = static_cast<int32_t>(static_cast<double>(std::floor(m + 0.01L)));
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
