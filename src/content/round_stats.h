#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/enum_tally.h"

// What a round counts, in the order the round line lists them.
enum class Stat : std::uint8_t {
    Knocked, Eaten, Slips, Frozen, Browns, Screams, Tattles, Splats, Spotted, Topples, Deniable, Close,
    Restocks, Cleaned, Goals, Bowls, Viral, Powers, Boosts, Angels, Stolen
};
inline constexpr std::size_t STAT_COUNT = 21;

struct StatRow {
    std::string_view name;  // in the round line and the traces
    bool at_reset;          // listed from the round's start; the others only once counted
};
inline constexpr std::array<StatRow, STAT_COUNT> STATS{{
    {"knocked", true}, {"eaten", true},    {"slips", true},    {"frozen", true},  {"browns", true},
    {"screams", true}, {"tattles", true},  {"splats", true},   {"spotted", true}, {"topples", true},
    {"deniable", true}, {"close", true},   {"restocks", true}, {"cleaned", true}, {"goals", true},
    {"bowls", true},   {"viral", true},    {"powers", true},   {"boosts", true},  {"angels", false},
    {"stolen", false},
}};
static_assert(static_cast<std::size_t>(Stat::Stolen) + 1 == STAT_COUNT);

constexpr std::string_view name_of(Stat s) {
    const auto i = static_cast<std::size_t>(s);
    return i < STAT_COUNT ? STATS[i].name : std::string_view{};
}

// A round's counters, one per Stat.
class RoundStats : public EnumTally<Stat, STAT_COUNT> {
public:
    // Zeroes every counter and lists those the table lists from the start, in its order.
    void reset() {
        clear();
        for (std::size_t i = 0; i < STAT_COUNT; ++i)
            if (STATS[i].at_reset) list(static_cast<Stat>(i));
    }
};
