#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "base/color.h"

struct AisleDef {
    std::string_view id;
    std::string_view name;
    std::string_view sign;
    int stars;
    std::string_view tag;
    std::string_view top;
    Color floor[2];
    Color shelf[2];
    // Left wall, right wall, top and bottom islands, middle island.
    std::array<std::vector<std::string_view>, 4> stock;
};

// In unlock order.
const std::vector<AisleDef>& aisles();
// The row with that id, or the first row.
const AisleDef& aisle_row(std::string_view id);
