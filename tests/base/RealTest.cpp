#include "base/Real.h"

#include <gtest/gtest.h>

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

}  // namespace
