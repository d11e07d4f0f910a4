#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// A twist, in the order of TWISTS, whose ids are its names.
enum class Twist : std::uint8_t { Bananas, Hiccups, Wet, Sale, Sugar, Glasses };

// A daily or party twist: a rule change for one round.
struct TwistDef {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
};

extern const std::array<TwistDef, 6> TWISTS;

// The row with that id, or an empty record.
const TwistDef& twist_row(std::string_view id);
// The row of a round's twist, an empty record for none.
const TwistDef& twist_row(std::optional<Twist> t);
// The name written out for a round's twist: "" for none.
std::string_view twist_name(std::optional<Twist> t);
std::string_view name_of(Twist t);
