#pragma once
// The tolerance check for extended reals and complex values in tests:
// absolute near 0, relative beyond 1 (|actual - expected| <= tol * max(1, |expected|)).
// A failure prints both values with 21 significant digits, enough to tell
// any two 64-bit-mantissa values apart, and the tolerance that applied.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "base/Real.h"

namespace zv::test {

inline ::testing::AssertionResult NearReal(Real actual, Real expected, Real tol) {
    const Real scale = std::fabs(expected) > 1 ? std::fabs(expected) : 1;
    if (std::fabs(actual - expected) <= tol * scale) return ::testing::AssertionSuccess();
    char text[192];
    std::snprintf(text, sizeof text, "actual %.21Lg, expected %.21Lg (difference %.3Lg, allowed %.3Lg)", actual,
                  expected, std::fabs(actual - expected), tol * scale);
    return ::testing::AssertionFailure() << text;
}

inline ::testing::AssertionResult NearComplex(const Complex& actual, const Complex& expected, Real tol) {
    const ::testing::AssertionResult re = NearReal(actual.re, expected.re, tol);
    if (!re) return ::testing::AssertionFailure() << "real part: " << re.message();
    const ::testing::AssertionResult im = NearReal(actual.im, expected.im, tol);
    if (!im) return ::testing::AssertionFailure() << "imaginary part: " << im.message();
    return ::testing::AssertionSuccess();
}

}  // namespace zv::test
