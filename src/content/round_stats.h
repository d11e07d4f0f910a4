#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/enum_names.h"
#include "base/enum_tally.h"

// What a round counts, in the order the round line lists them.
enum class Stat : std::uint8_t {
    Knocked, Eaten, Slips, Frozen, Browns, Screams, Tattles, Splats, Spotted, Topples, Deniable, Close,
    Restocks, Cleaned, Goals, Bowls, Viral, Powers, Boosts, Angels, Stolen
};
inline constexpr std::size_t STAT_COUNT = 21;

// The names are the round line's and the traces'.
inline constexpr EnumNames<Stat, STAT_COUNT> STAT_NAMES{{
    "knocked", "eaten", "slips", "frozen", "browns", "screams", "tattles", "splats", "spotted", "topples", "deniable",
    "close", "restocks", "cleaned", "goals", "bowls", "viral", "powers", "boosts", "angels", "stolen"}};
static_assert(static_cast<std::size_t>(Stat::Stolen) + 1 == STAT_COUNT);

constexpr std::string_view name_of(Stat s) { return STAT_NAMES(s); }

// A round's counters, one per Stat.
class RoundStats : public EnumTally<Stat, STAT_COUNT> {
public:
    RoundStats() { reset(); }
    // Zeroes every counter, each listed in the table's order.
    void reset() {
        clear();
        for (std::size_t i = 0; i < STAT_COUNT; ++i) list(static_cast<Stat>(i));
    }
};
