#pragma once
#include <cstdint>
#include <string_view>

#include "base/enum_names.h"

// A kind of grocery, in the order of items_table() (and so of the atlas rows).
enum class ItemKind : std::uint8_t {
    Cereal, Can, Crisps, Cookies, Banana, Candy, Roll, Eggs, Jam, Milk, Flour, Honey, Balls, Melon,
    Icecream, Lolly, Peas, Fish, Apple, Orange, Tomato, Grapes, Lettuce, Choc, Gum, Mag, Soda
};

inline constexpr EnumNames<ItemKind, 27> ITEM_KIND_NAMES{{
    "cereal", "can", "crisps", "cookies", "banana", "candy", "roll", "eggs", "jam", "milk", "flour", "honey",
    "balls", "melon", "icecream", "lolly", "peas", "fish", "apple", "orange", "tomato", "grapes", "lettuce",
    "choc", "gum", "mag", "soda"}};

constexpr std::string_view name_of(ItemKind k) { return ITEM_KIND_NAMES(k); }
// The kind of a name read from outside (a test rig, a tool): the first kind, cereal, for a name
// the table lacks, as the item table always answered an unknown kind with its first row.
ItemKind item_kind_named(std::string_view name);
// Orders kinds by name, the order the stocked kinds were always listed in.
struct ItemKindByName {
    constexpr bool operator()(ItemKind a, ItemKind b) const { return name_of(a) < name_of(b); }
};
