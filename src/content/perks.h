#pragma once
#include <array>
#include <string_view>

#include "content/outfits.h"

// Sidegrades: each changes the round's rules with an upside and a downside. In shop order.
extern const std::array<ShopItem, 4> PERKS;

// The first row of OUTFITS, then PERKS, with that id; an empty record when none has it.
const ShopItem& shop_item(std::string_view id);
bool is_outfit(std::string_view id);
bool is_perk(std::string_view id);
