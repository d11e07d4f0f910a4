#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/enum_names.h"

// What kind of thing a pop says; a quick run of pops of one tag merges into one counting text.
// None never merges.
enum class PopTag : std::uint8_t {
    None, Badge, Bonk, Boost, Bowl, BrainFreeze, Brown, Cascade, Close, Combo, Count, Fibre, Freezer, Mist,
    Nom, Noodle, Poof, Power, Prize, Ready, Restock, Scan, Scream, Slip, Special, Spin, Splat, Stolen, Sugar,
    Topple, Tut, Viral
};
inline constexpr std::size_t POP_TAG_COUNT = 32;
// Its name, for traces and test failures.
inline constexpr EnumNames<PopTag, POP_TAG_COUNT> POP_TAG_NAMES{{
    "", "badge", "bonk", "boost", "bowl", "brainfreeze", "brown", "cascade", "close", "combo", "count", "fibre",
    "freezer", "mist", "nom", "noodle", "poof", "power", "prize", "ready", "restock", "scan", "scream", "slip",
    "special", "spin", "splat", "stolen", "sugar", "topple", "tut", "viral"}};
static_assert(static_cast<std::size_t>(PopTag::Viral) + 1 == POP_TAG_COUNT);

constexpr std::string_view name_of(PopTag t) { return POP_TAG_NAMES(t); }
