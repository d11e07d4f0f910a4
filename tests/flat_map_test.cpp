/*
 * Fills a small FlatMap64 far past its initial capacity, then checks lookup, overwriting,
 * filtering and clearing in turn, each step relying on the contents left by the one before.
 */
#include <gtest/gtest.h>

#include "base/flat_map64.h"

TEST(FlatMap64, KeepsEveryKeyThroughGrowthAndFiltering) {
    FlatMap64<int> m(4);
    // Keys that share their low bits, as packed glyph keys do.
    for (uint64_t k = 0; k < 1000; ++k) m.insert(k << 32, static_cast<int>(k));
    ASSERT_EQ(m.size(), 1000u);
    for (uint64_t k = 0; k < 1000; ++k) {
        int* v = m.find(k << 32);
        ASSERT_NE(v, nullptr) << k;
        EXPECT_EQ(*v, static_cast<int>(k));
    }
    EXPECT_EQ(m.find(1), nullptr);
    // Inserting a present key replaces its value and leaves the size alone. The odd -5 also makes
    // the filter below drop key 5.
    m.insert(5ull << 32, -5);
    EXPECT_EQ(*m.find(5ull << 32), -5);
    EXPECT_EQ(m.size(), 1000u);
    m.filter([](int v) { return v % 2 == 0; });
    EXPECT_EQ(m.size(), 500u);
    EXPECT_NE(m.find(4ull << 32), nullptr);
    EXPECT_EQ(m.find(3ull << 32), nullptr);
    EXPECT_EQ(m.find(5ull << 32), nullptr);
    m.clear();
    EXPECT_EQ(m.size(), 0u);
    EXPECT_EQ(m.find(4ull << 32), nullptr);
}
