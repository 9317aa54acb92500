#pragma once
// The arithmetic primitives of the formula language with its overflow and
// underflow rules: real multiplication and division clamp at BIG and flush
// at SMALL; complex ones are bounded by PINF and flush below EPS. Every
// operation returns false where the result is undefined.
#include "base/Real.h"

namespace zv {

// Real mode (operands are real parts).
bool RealMul(Real a, Real b, Real& out);
// `signState` receives +1 when a and b have the same sign, else -1.
bool RealDiv(Real a, Real b, Real& out, int& signState);

// Complex mode; |w| means |Re w| + |Im w|.
bool ComplexMul(const Complex& a, const Complex& b, Complex& out);
bool ComplexDiv(const Complex& a, const Complex& b, Complex& out);

// "Complex multiplication" as the evaluator uses it: the complex rule in
// complex mode, the real rule of the real parts in real mode.
bool ModeMul(bool complexMode, const Complex& a, const Complex& b, Complex& out);

// base^n by repeated squaring with the mode's multiplication and the complex
// division for negative n.
bool IntegerPower(bool complexMode, Complex base, int32_t n, Complex& out);

// base^n the same way with the real primitives only (POW in real mode).
bool RealIntegerPower(Real base, int32_t n, Real& out);

}  // namespace zv
