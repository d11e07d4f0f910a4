#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "content/item_kinds.h"

struct AisleDef {
    std::string_view id;
    std::string_view name;
    std::string_view sign;
    int stars;
    std::string_view tag;
    ItemKind top;  // what the end display is stacked with
    Color floor[2];
    Color shelf[2];
    // Left wall, right wall, top and bottom islands, middle island.
    std::array<std::vector<ItemKind>, 4> stock;
};

// In unlock order.
const std::vector<AisleDef>& aisles();
// The row with that id, or the first row.
const AisleDef& aisle_row(std::string_view id);

// An aisle, in the order of aisles(), whose ids are its names.
enum class Aisle : std::uint8_t { Zindle, Frozen, Produce, Checkout };
std::string_view name_of(Aisle a);
// The aisle of an id (the save's, a replay's, the command line's): the first aisle for one the table lacks.
Aisle aisle_named(std::string_view id);
const AisleDef& aisle_row(Aisle a);
