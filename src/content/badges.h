#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/enum_names.h"

// A badge, in the order of BADGES' rows (screen order).
enum class Badge : std::uint8_t {
    Juice, Nap, Jam, Butter, Caught, Two, Party, Never, Eggs, Gary, Spirit, Hands, Fuss, Skrumble, Combo20, Combo50,
    Viral, Close, Wasnt, Pacifier, Synergy, Synergies, Aisles, Bagging, Trip, Sleepy, Regret, Daily, Streak3,
    Streak7, Hoard, Fashion, Closet, Sixfig, Legend, Granny, Ghost
};
// Its id: what the save and the round line carry.
inline constexpr EnumNames<Badge, 37> BADGE_NAMES{{
    "juice", "nap", "jam", "butter", "caught", "two", "party", "never", "eggs", "gary", "spirit", "hands", "fuss",
    "skrumble", "combo20", "combo50", "viral", "close", "wasnt", "pacifier", "synergy", "synergies", "aisles",
    "bagging", "trip", "sleepy", "regret", "daily", "streak3", "streak7", "hoard", "fashion", "closet", "sixfig",
    "legend", "granny", "ghost"}};

constexpr std::string_view name_of(Badge b) { return BADGE_NAMES(b); }
// The badge of a save's id; nothing for one this build does not have.
constexpr std::optional<Badge> badge_named(std::string_view id) { return BADGE_NAMES.find(id); }

// A one-time achievement; how is shown as its description.
struct BadgeDef {
    std::string_view id;
    std::string_view name;
    std::string_view how;
};

// In screen order, one row per Badge; the id is its name.
extern const std::array<BadgeDef, BADGE_NAMES.names.size()> BADGES;

const BadgeDef& badge_def(Badge b);
