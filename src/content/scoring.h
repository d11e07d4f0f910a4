#pragma once
#include <array>
#include <string_view>

// Chaos needed for star 1, 2 and 3, and their names.
inline constexpr std::array<float, 3> STARS = {4000.0f, 10000.0f, 18000.0f};
inline constexpr std::array<std::string_view, 3> STAR_NAMES = {"FUSS", "TANTRUM", "SKRUMBLE"};
// Combos that open a boost offer, once each per round.
inline constexpr std::array<int, 4> COMBO_TIERS = {10, 20, 30, 50};
// How far back deniable chaos counts toward a Deniable! bonus.
inline constexpr float DENY_WIN = 2.5f;
inline constexpr float GOAL_CHAOS = 500.0f;
// How long a stamp shows before the next one in the queue.
inline constexpr float STAMP_TIME = 1.6f;
inline constexpr std::size_t STAMP_QUEUE = 3;
// The results screen ignores Space and Enter this long, so a scream at the checkout does not skip it.
inline constexpr float RESULTS_KEY_WAIT = 0.6f;
