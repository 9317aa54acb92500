#include "formula/Arithmetic.h"

#include <cmath>

namespace zv {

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

}  // namespace zv
