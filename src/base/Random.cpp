#include "base/Random.h"

namespace zv {

// A 31-entry additive generator with taps 3 and 31 (the "TYPE_3" table of the
// C library), so the draws for a seed match the run time's random().
void RandomSource::Seed(uint32_t seed) {
    int32_t r[31];
    int32_t word = seed == 0 ? 1 : static_cast<int32_t>(seed);
    r[0] = word;
    for (int i = 1; i < 31; ++i) {
        const int32_t hi = word / 127773;
        const int32_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0) word += 2147483647;
        r[i] = word;
    }
    for (int i = 0; i < 31; ++i) ring_[i] = r[i];
    front_ = 3;
    rear_ = 0;
    for (int i = 0; i < 310; ++i) Next();
}

int32_t RandomSource::Next() {
    // ring_ holds the last 31 values; front_ is 3 ahead of rear_ (mod 31).
    const uint32_t sum = static_cast<uint32_t>(ring_[front_]) + static_cast<uint32_t>(ring_[rear_]);
    ring_[front_] = static_cast<int32_t>(sum);
    const int32_t result = static_cast<int32_t>(sum >> 1);
    front_ = (front_ + 1) % 31;
    rear_ = (rear_ + 1) % 31;
    return result;
}

long double RandomSource::Uniform(long double a, long double b) {
    return a + static_cast<long double>(Next() % 1000000) * (b - a) * 1e-6L;
}

RandomSource& ProcessRandom() {
    static RandomSource source;
    return source;
}

}  // namespace zv
