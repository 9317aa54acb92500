#include "base/Real.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

TEST(RoundToInt, HalvesGoTowardZeroAndLargeValuesSaturate) {
    struct Case {
        long double in;
        int32_t out;
    };
    const Case cases[] = {{2.5L, 2},        {2.51L, 3},          {-2.5L, -2},         {-2.51L, -3}, {0.0L, 0},
                          {-0.4L, 0},       {1e12L, 2147483647}, {-1e12L, -2147483647}, {7.0L, 7}};
    for (const Case& c : cases) EXPECT_EQ(zv::RoundToInt(c.in), c.out) << "input " << static_cast<double>(c.in);
}

TEST(IsInteger, AcceptsOnlyNearIntegersOfSmallImaginaryPart) {
    EXPECT_TRUE(zv::IsInteger({3.0000000001L, 0}).ok);
    EXPECT_EQ(zv::IsInteger({3.0000000001L, 0}).n, 3);
    EXPECT_FALSE(zv::IsInteger({3.001L, 0}).ok);
    EXPECT_FALSE(zv::IsInteger({3.0L, 0.5L}).ok);
    EXPECT_FALSE(zv::IsInteger({3e9L, 0}).ok);
}

// The rounding written the plain way, with floorl: the fast conversion must
// agree with it everywhere, halves and their neighbours above all.
int32_t PlainRoundToInt(long double v) {
    const bool negative = v < 0;
    const long double a = std::fabs(v);
    if (!(a <= 2147483647.0L)) return negative ? -2147483647 : 2147483647;
    long double m = std::floor(a);
    if (a - m > 0.5L) m += 1;
    const auto n = static_cast<int32_t>(m);
    return negative ? -n : n;
}

TEST(RoundToInt, AgreesWithPlainRoundingNearHalvesWholesAndLimits) {
    std::vector<long double> inputs = {0.0L, -0.0L, 0.5L, 1.5L, 1e-4950L, 0.49999999999999999995L,
                                       2147483646.5L, 2147483647.0L, 2147483647.25L, 2147483647.5L,
                                       2147483648.0L, 0x1p62L, 0x1p63L, 0x1p64L, 1e300L,
                                       std::numeric_limits<long double>::infinity(),
                                       std::numeric_limits<long double>::quiet_NaN(),
                                       std::numeric_limits<long double>::denorm_min()};
    // Every quarter from -3000 to 3000 and, around each, the nearest
    // extended values on both sides.
    for (int q = -12000; q <= 12000; ++q) {
        const long double x = q / 4.0L;
        inputs.push_back(x);
        inputs.push_back(std::nextafter(x, 1e9L));
        inputs.push_back(std::nextafter(x, -1e9L));
    }
    // Pixel-like values of a curve: fractions of many sizes.
    for (int i = 0; i < 20000; ++i) inputs.push_back((i * 0.618033988749894848L - 3000) * 1.000001L);
    // A rounding mode somebody left set must not change a pixel either.
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        for (const long double x : inputs) {
            for (const long double v : {x, -x}) {
                ASSERT_EQ(zv::RoundToInt(v), PlainRoundToInt(v)) << "mode " << mode << " " << std::hexfloat << v;
            }
        }
    }
    std::fesetround(FE_TONEAREST);
}

}  // namespace
