#pragma once
#include <array>
#include <string_view>

// A one-time achievement; how is shown as its description.
struct BadgeDef {
    std::string_view id;
    std::string_view name;
    std::string_view how;
};

// In screen order.
extern const std::array<BadgeDef, 37> BADGES;

// The row with that id, or the first row.
const BadgeDef& badge_def(std::string_view id);
