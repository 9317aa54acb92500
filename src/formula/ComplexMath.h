#pragma once
// Elementary functions in complex arithmetic as the formula language defines
// them: built from EXP and LN with the bounded multiplication and division
// of Arithmetic.h, so that overflow makes a value undefined instead of
// infinite. Each returns false where the value is undefined.
#include "base/Real.h"
#include "formula/Constants.h"

namespace zv {

// The angle of (x, y) in (-pi, pi]; pi/2 on the vertical axis, also at 0.
Real ArgOf(Real x, Real y);

bool CExp(const Complex& z, Complex& out);
bool CLn(const Complex& z, Complex& out);
// sqrt|z| (cos t/2, sin t/2); |z| counts as 0 when |z|^2 < EPS.
Complex CSqrt(const Complex& z);

bool CSin(const Complex& z, Complex& out);
bool CCos(const Complex& z, Complex& out);
bool CTan(const Complex& z, Complex& out);
bool CSinh(const Complex& z, Complex& out);
bool CCosh(const Complex& z, Complex& out);
bool CTanh(const Complex& z, Complex& out);
// 1 / f(z) by the bounded division.
bool CRecip(bool ok, const Complex& v, Complex& out);

bool CArcsin(const Complex& z, Complex& out);
bool CArccos(const Complex& z, Complex& out);
bool CArctan(const Complex& z, Complex& out);
bool CArccot(const Complex& z, Complex& out);
bool CArgsinh(const Complex& z, Complex& out);
bool CArgcosh(const Complex& z, Complex& out);
bool CArgtanh(const Complex& z, Complex& out);
bool CArgcoth(const Complex& z, Complex& out);

}  // namespace zv
