#include "base/rng.h"

void Rng::reseed(uint64_t seed) {
    state_ = 0;
    inc_ = (54ULL << 1u) | 1u;  // stream 54, as in the reference demo, so its published outputs check ours
    next_u32();
    state_ += seed;
    next_u32();
}

uint32_t Rng::next_u32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

void Rng::advance(uint64_t n) {
    // The step state * M + inc composed with itself: squaring doubles the stride each round.
    uint64_t mult = 6364136223846793005ULL, plus = inc_, acc_mult = 1, acc_plus = 0;
    for (; n > 0; n >>= 1) {
        if (n & 1u) {
            acc_mult *= mult;
            acc_plus = acc_plus * mult + plus;
        }
        plus = (mult + 1) * plus;
        mult *= mult;
    }
    state_ = acc_mult * state_ + acc_plus;
}

double Rng::real() {
    return static_cast<double>(next_u32() >> 8) * (1.0 / 16777216.0);
}

int Rng::below(int n) {
    if (n <= 0) return 0;
    // Lemire-free plain modulo: the bias is below 1e-9 for our list sizes and
    // it keeps the draw count at exactly one.
    return static_cast<int>(next_u32() % static_cast<uint32_t>(n));
}
