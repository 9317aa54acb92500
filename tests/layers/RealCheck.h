/*
 * RealNear passes when the absolute difference is at most the tolerance. Otherwise it fails,
 * printing all three values through Show to 21 significant digits. EXPECT_REAL_NEAR wraps it in
 * EXPECT_TRUE.
 */
#pragma once
// One tolerance check for extended reals that prints both values in full.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "base/Real.h"

namespace zvtest {

inline std::string Show(zv::Real v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", v);
    return buf;
}

inline ::testing::AssertionResult RealNear(zv::Real actual, zv::Real expected, zv::Real tolerance) {
    // A NaN on either side makes the comparison false, so the check fails.
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Show(actual) << ", expected " << Show(expected) << " within "
                                         << Show(tolerance);
}

}  // namespace zvtest

#define EXPECT_REAL_NEAR(actual, expected, tol) EXPECT_TRUE(::zvtest::RealNear((actual), (expected), (tol)))
