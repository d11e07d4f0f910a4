#pragma once
#include <array>
#include <string_view>

// One of Mum's upgrades between a trip's legs; the effects live with Mum.
struct MumUpgradeDef {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    std::string_view line;
};

extern const std::array<MumUpgradeDef, 3> MUM_UPGRADES;

// Paid when a trip is won.
inline constexpr int TRIP_BONUS = 150;
// Legs in a trip; the last is the finale.
inline constexpr int TRIP_LEGS = 3;

// The closing line of a trip's end screen.
extern const std::array<std::string_view, 3> TRIP_WIN;
extern const std::array<std::string_view, 3> TRIP_LOSE;
