#include "base/Real.h"

#include <cmath>

namespace zv {

const Limits& NumericLimits() {
    static const Limits limits{std::exp(5000.0L), std::exp(-5000.0L), std::exp(static_cast<Real>(42.0)), kEps};
    return limits;
}

int32_t RoundToInt(Real v) {
    const Real sign = v < 0 ? -1.0L : 1.0L;
    const Real a = std::fabs(v);
    if (a > static_cast<Real>(kIntMax)) return static_cast<int32_t>(sign * kIntMax);
    Real m = std::floor(a);
    const Real f = a - m;
    if (f > 0.5L) m += 1;
    return static_cast<int32_t>(sign) * static_cast<int32_t>(std::floor(m + 0.01L));
}

IntegerTest IsInteger(const Complex& c) {
    IntegerTest t;
    t.n = RoundToInt(c.re);
    t.ok = std::fabs(c.re) < static_cast<Real>(kIntMax) && std::fabs(static_cast<Real>(t.n) - c.re) < kIntegerEps &&
           std::fabs(c.im) < kIntegerEps;
    return t;
}

}  // namespace zv
