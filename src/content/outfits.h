#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/enum_names.h"

// An outfit the toddler can wear, in the order of OUTFITS' rows.
enum class Outfit : std::uint8_t {
    Bib, Moustache, Headband, Bow, Shades, Pirate, Party, Chef, Wig, Crown, Pants, Bucket, Viking,
    Tutu, Hivis, Cape, Fishbowl, Wizard, Strainer, Banana, Cardigan, Trench, Duck, Dino, Jetpack, Golden
};
inline constexpr EnumNames<Outfit, 26> OUTFIT_NAMES{{
    "bib", "moustache", "headband", "bow", "shades", "pirate", "party", "chef", "wig", "crown", "pants",
    "bucket", "viking", "tutu", "hivis", "cape", "fishbowl", "wizard", "strainer", "banana", "cardigan",
    "trench", "duck", "dino", "jetpack", "golden"}};

constexpr std::string_view name_of(Outfit o) { return OUTFIT_NAMES(o); }
// The outfit of a shop id (the save's): nothing worn for "" or an id no outfit has.
constexpr std::optional<Outfit> outfit_named(std::string_view id) { return OUTFIT_NAMES.find(id); }

// A row of the sticker shop: an outfit or a perk. A row with a streak is a daily-streak
// reward and never for sale.
struct ShopItem {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    int price = 0;
    int streak = 0;
    bool empty() const { return id.empty(); }
};

// Cards per page of the shop.
inline constexpr int SHOP_PER_PAGE = 10;

// In shop order, one row per Outfit; the id is its name.
extern const std::array<ShopItem, 26> OUTFITS;
