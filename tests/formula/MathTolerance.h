/*
 * Compares extended reals and complex values within a tolerance that is absolute near zero and
 * relative once the expected magnitude exceeds 1. Both helpers return a gtest AssertionResult, so
 * EXPECT_TRUE prints their message when a check fails. NearComplex checks the two parts one after
 * the other and names the part that failed.
 */
#pragma once
// Comparison of extended values in tests: absolute tolerance near 0,
// relative beyond 1; a failure prints both values with 20 digits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "base/Real.h"

namespace zv::test {

inline ::testing::AssertionResult NearReal(Real actual, Real expected, Real tol) {
    // Scale is max(|expected|, 1). With tol 1e-15, expected 1000 allows an error of 1e-12, while
    // expected 0.5 allows an absolute 1e-15.
    const Real scale = std::fabs(expected) > 1 ? std::fabs(expected) : 1;
    if (std::fabs(actual - expected) <= tol * scale) return ::testing::AssertionSuccess();
    char text[160];
    std::snprintf(text, sizeof text, "actual %.20Lg, expected %.20Lg (tolerance %.3Lg)", actual, expected, tol);
    return ::testing::AssertionFailure() << text;
}

// The real part is tested first, so a failing real part is reported and the imaginary part is
// never checked.
inline ::testing::AssertionResult NearComplex(const Complex& actual, const Complex& expected, Real tol) {
    const ::testing::AssertionResult re = NearReal(actual.re, expected.re, tol);
    if (!re) return ::testing::AssertionFailure() << "real part: " << re.message();
    const ::testing::AssertionResult im = NearReal(actual.im, expected.im, tol);
    if (!im) return ::testing::AssertionFailure() << "imaginary part: " << im.message();
    return ::testing::AssertionSuccess();
}

}  // namespace zv::test
