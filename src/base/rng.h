#pragma once
#include <cstdint>
#include <cstddef>
#include <utility>
#include <vector>

// The one shared generator (PCG32, XSH-RR). Every mapping is written out here so
// daily and party stores come out the same with any compiler or standard library.
class Rng {
public:
    explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL) { reseed(seed); }

    void reseed(uint64_t seed);
    uint32_t next_u32();

    // Uniform real in [0, 1): the top 24 bits, so it is exact as a float too.
    double real();
    // Uniform real in [a, b).
    double range(double a, double b) { return a + (b - a) * real(); }
    // A raw non-negative integer (31 bits); callers take it modulo what they need.
    int integer() { return static_cast<int>(next_u32() >> 1); }
    // Uniform integer in [0, n); n <= 0 gives 0 without drawing.
    int below(int n);
    // Index of a random element of a list of n entries (one draw).
    std::size_t pick_index(std::size_t n) { return static_cast<std::size_t>(below(static_cast<int>(n))); }

    template <class T>
    const T& pick(const std::vector<T>& list) { return list[pick_index(list.size())]; }

    // Fisher-Yates from the back: one draw per position n-1 down to 1.
    template <class T>
    void shuffle(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(below(static_cast<int>(i)));
            std::swap(list[i - 1], list[j]);
        }
    }

    // Moves on by n draws at once, as n calls of next_u32 would (the generator's jump ahead).
    void advance(uint64_t n);

    uint64_t state() const { return state_; }
    // Puts the generator back where state() was read (the stream never changes).
    void set_state(uint64_t s) { state_ = s; }

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};
