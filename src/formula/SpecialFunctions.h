#pragma once
// Gamma, error function and Riemann zeta of the formula language. Each
// returns false where the value is undefined.
#include "base/Real.h"

namespace zv {

// Gamma by the shifted Stirling series with a continued-fraction correction
// (about 14 significant digits) and reflection for x < 0.
bool GammaReal(Real x, Real& out);
// The same steps in bounded complex arithmetic; undefined at the poles 0, -1, -2, ...
bool GammaComplex(const Complex& z, Complex& out);

// erf by the table at steps of 0.01 and Simpson's rule on the rest; always defined.
Real ErfValue(Real x);

// The real Riemann zeta function, continued analytically below 1; undefined
// where |1 - x| < EPS or where the value is beyond BIG.
bool ZetaReal(Real x, Real& out);

}  // namespace zv
