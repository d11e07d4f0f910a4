/*
 * Pins down the seeded generator: equal seeds give equal sequences, mapped values keep their
 * half-open ranges, and shuffle and advance use up a known number of draws. Two generators with
 * one seed, run side by side, make the last two checks.
 */
#include <gtest/gtest.h>

#include "base/rng.h"

// Pinned outputs: a change here changes every daily store on every installation.
TEST(Rng, SameSeedSameSequenceOnEveryBuild) {
    Rng r(42);
    const uint32_t first[4] = {r.next_u32(), r.next_u32(), r.next_u32(), r.next_u32()};
    Rng again(42);
    for (uint32_t v : first) EXPECT_EQ(again.next_u32(), v);
    Rng golden(42);
    EXPECT_EQ(golden.next_u32(), 0xa15c02b7u);
}

TEST(Rng, MappingsStayInRange) {
    Rng r(7);
    for (int i = 0; i < 10000; ++i) {
        double x = r.real();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        double y = r.range(-14.0, 14.0);
        ASSERT_GE(y, -14.0);
        ASSERT_LT(y, 14.0);
        int k = r.below(5);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 5);
        ASSERT_GE(r.integer(), 0);
    }
    // An empty range yields 0 instead of failing.
    EXPECT_EQ(r.below(0), 0);
}

TEST(Rng, ShuffleIsAPermutationAndDrawsOncePerPosition) {
    Rng a(9), b(9);
    std::vector<int> v{0, 1, 2, 3, 4, 5, 6, 7};
    a.shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Eight elements take seven draws, one position needing none, so b must draw seven to end
    // level with a.
    for (int i = 0; i < 7; ++i) b.next_u32();
    EXPECT_EQ(a.next_u32(), b.next_u32());
}

TEST(Rng, AdvanceJumpsAheadAsThatManyDraws) {
    for (uint64_t n : {0ull, 1ull, 2ull, 7ull, 1000ull, 123457ull}) {
        Rng stepped(42), jumped(42);
        for (uint64_t i = 0; i < n; ++i) stepped.next_u32();
        jumped.advance(n);
        EXPECT_EQ(jumped.state(), stepped.state()) << n;
        EXPECT_EQ(jumped.next_u32(), stepped.next_u32()) << n;
    }
}
