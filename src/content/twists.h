#pragma once
#include <array>
#include <string_view>

// A daily or party twist: a rule change for one round.
struct TwistDef {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
};

extern const std::array<TwistDef, 6> TWISTS;

// The row with that id, or an empty record.
const TwistDef& twist_row(std::string_view id);
