#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "content/outfits.h"

// What the perks change; their texts in PERKS say it in words, made from these where they say a number.
inline constexpr float LUNGS_REACH = 1.4f;     // Lungs of Steel: the scream's reach
inline constexpr float LUNGS_COOLDOWN = 1.6f;  // and its cooldown
inline constexpr float STICKY_CHEW = 2.0f;     // Sticky Fingers: how long a snack is chewed
inline constexpr float FIBRE_CLOUD = 1.35f;    // Fibre Diet: the Code Brown's cloud
inline constexpr float FIBRE_GAG = 2.2f;       // and how long the toddler gags on it, in seconds
inline constexpr float NOODLE_CHARGE = 1.3f;   // Floppy Noodle: a topple's charge time

// Sidegrades: each changes the round's rules with an upside and a downside. In shop order.
extern const std::array<ShopItem, 4> PERKS;

// A perk, in the order of PERKS, whose ids are its names.
enum class Perk : std::uint8_t { Lungs, Sticky, Fibre, Noodle };
std::string_view name_of(Perk p);
// The perk of a shop id (the save's and the replay's): nothing for "" or an unknown one.
std::optional<Perk> perk_named(std::string_view id);

// The first row of OUTFITS, then PERKS, with that id; an empty record when none has it.
const ShopItem& shop_item(std::string_view id);
// The outfit or perk a row of OUTFITS or PERKS is; nothing for any other record.
std::optional<Outfit> outfit_of(const ShopItem& row);
std::optional<Perk> perk_of(const ShopItem& row);
