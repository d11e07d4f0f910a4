#pragma once
#include <cstdint>
#include <string_view>

#include "base/enum_names.h"

// How a round ended; none while it is still on. The name goes into round lines, trip lines and replays.
enum class Outcome : std::uint8_t { None, Checkout, Busted };
inline constexpr EnumNames<Outcome, 3> OUTCOME_NAMES{{"", "checkout", "busted"}};

constexpr std::string_view name_of(Outcome o) { return OUTCOME_NAMES(o); }
// An outcome read from outside: an unknown name is a round not yet ended.
constexpr Outcome outcome_named(std::string_view name) { return OUTCOME_NAMES.find(name).value_or(Outcome::None); }
