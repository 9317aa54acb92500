#pragma once
// The process-wide random source: the C run time's long random generator
// (additive feedback, 31-bit results), seeded once from the clock at start.
// Kept in our own code so that a seed gives the same draws everywhere.
#include <array>
#include <cstdint>

namespace zv {

class RandomSource {
public:
    explicit RandomSource(uint32_t seed = 1) { Seed(seed); }
    void Seed(uint32_t seed);
    int32_t Next();  // 0 .. 2^31 - 1
    // A uniform value in [a, b) in steps of 1e-6 of the interval.
    long double Uniform(long double a, long double b);

private:
    std::array<int32_t, 34> ring_{};
    int front_ = 0;
    int rear_ = 0;
};

// The one generator the whole program shares.
RandomSource& ProcessRandom();

}  // namespace zv
