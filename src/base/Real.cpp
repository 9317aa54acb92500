/*
 * Decides whether a complex value is, within tolerance, a 32-bit integer, returning the rounded
 * real part too.
 */
#include "base/Real.h"

#include <cmath>

namespace zv {

IntegerTest IsInteger(const Complex& c) {
    IntegerTest t;
    t.n = RoundToInt(c.re);
    t.ok = std::fabs(c.re) < static_cast<Real>(kIntMax) && std::fabs(static_cast<Real>(t.n) - c.re) < kIntegerEps &&
           std::fabs(c.im) < kIntegerEps;
    return t;
}

}  // namespace zv
