#pragma once
#include <array>
#include <string_view>

// Points of a round's total per sticker.
inline constexpr int STICKER_RATE = 20;
// Extra for reaching the checkout in a trip's finale.
inline constexpr int FINALE_BONUS = 5000;
// Share of the chaos paid on top for reaching the checkout.
inline constexpr double CHECKOUT_BONUS_RATE = 0.2;

struct RankRow {
    int threshold;
    std::string_view name;
};

// Ascending by threshold.
extern const std::array<RankRow, 9> RANKS;

// The line under the results title. Mum's own BUSTED lines are another pool, so this one carries
// its screen's name: two objects of one name break the link wherever names carry no type.
extern const std::array<std::string_view, 5> RESULTS_BUSTED;
extern const std::array<std::string_view, 6> CHECKOUT;
