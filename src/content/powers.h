#pragma once
#include <array>
#include <string_view>

#include "base/color.h"

// A power-up from a prize: runs for t seconds.
struct PowerDef {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    float t = 0.0f;
    Color col;
};

// A round-long boost taken from a combo offer.
struct BoostDef {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
};

extern const std::array<PowerDef, 6> POWERS;
extern const std::array<BoostDef, 8> BOOSTS;
// The offer's subtitle, chosen by the combo modulo 4.
extern const std::array<std::string_view, 4> PICK_TITLES;

// The row with that id, or an empty record.
const PowerDef& power_row(std::string_view id);
const BoostDef& boost_row(std::string_view id);
