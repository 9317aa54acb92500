/*
 * Checks that zv::RandomSource repeats srandom and random draw for draw for three seeds, and that
 * Uniform(a, b) stays within [a, b).
 */
#include "base/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(RandomSource, MatchesTheRunTimeGeneratorForTheSameSeed) {
    for (unsigned seed : {1u, 42u, 123456789u}) {
        ::srandom(seed);
        zv::RandomSource source(seed);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(source.Next(), ::random()) << "seed " << seed << " draw " << i;
    }
}

TEST(RandomSource, UniformStaysInItsInterval) {
    zv::RandomSource source(7);
    for (int i = 0; i < 1000; ++i) {
        const long double v = source.Uniform(-5, 5);
        ASSERT_GE(v, -5.0L);
        ASSERT_LT(v, 5.0L);
    }
}

}  // namespace
