/*
 * Holds the perk rows and turns shop ids, rows and enum values into one another. Ids are matched
 * by text, while outfit_of and perk_of go by a row's address in its table.
 */
#include "content/perks.h"

#include <string>

#include "content/number_text.h"

namespace {
// With STICKY_CHEW at 2 this reads "takes twice as long". It must stay above PERKS, whose row
// keeps a view of this string.
const std::string STICKY_TEXT = fill_number("Snacks come to you. Chewing takes {twice} as long.", STICKY_CHEW);
}  // namespace

const std::array<ShopItem, 4> PERKS = {{
    {"lungs", "Lungs of Steel", "Huge scream. Longer cooldown.", 2500},
    {"sticky", "Sticky Fingers", STICKY_TEXT, 4500},
    {"fibre", "Fibre Diet", "Bigger Code Brown. You gag on it too.", 7000},
    {"noodle", "Floppy Noodle", "Wriggle out of one bust. Toppling takes longer.", 10000},
}};

const ShopItem& shop_item(std::string_view id) {
    // Static, so the reference returned for an unknown id stays valid after the call.
    static const ShopItem none{};
    for (const ShopItem& o : OUTFITS)
        if (o.id == id) return o;
    for (const ShopItem& p : PERKS)
        if (p.id == id) return p;
    return none;
}

std::string_view name_of(Perk p) { return PERKS[static_cast<std::size_t>(p)].id; }

std::optional<Perk> perk_named(std::string_view id) {
    for (std::size_t i = 0; i < PERKS.size(); ++i)
        if (PERKS[i].id == id) return static_cast<Perk>(i);
    return std::nullopt;
}

std::optional<Outfit> outfit_of(const ShopItem& row) {
    // A copy of a row lies outside the table and gives nothing; pass the reference shop_item
    // returned.
    if (&row < OUTFITS.data() || &row >= OUTFITS.data() + OUTFITS.size()) return std::nullopt;
    return static_cast<Outfit>(&row - OUTFITS.data());
}

std::optional<Perk> perk_of(const ShopItem& row) {
    if (&row < PERKS.data() || &row >= PERKS.data() + PERKS.size()) return std::nullopt;
    // The distance from the first row is the enum value: the row at index 2 is Perk::Fibre.
    return static_cast<Perk>(&row - PERKS.data());
}
