#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "content/outfits.h"

// Sidegrades: each changes the round's rules with an upside and a downside. In shop order.
extern const std::array<ShopItem, 4> PERKS;

// A perk, in the order of PERKS, whose ids are its names.
enum class Perk : std::uint8_t { Lungs, Sticky, Fibre, Noodle };
std::string_view name_of(Perk p);
// The perk of a shop id (the save's and the replay's): nothing for "" or an unknown one.
std::optional<Perk> perk_named(std::string_view id);

// The first row of OUTFITS, then PERKS, with that id; an empty record when none has it.
const ShopItem& shop_item(std::string_view id);
bool is_outfit(std::string_view id);
bool is_perk(std::string_view id);
