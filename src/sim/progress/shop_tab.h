#pragma once
#include <cstdint>
#include <string_view>

#include "base/enum_names.h"

// The sticker shop's two shelves; a tab button's id is "tab_" and the name.
enum class ShopTab : std::uint8_t { Outfits, Perks };

inline constexpr EnumNames<ShopTab, 2> SHOP_TAB_NAMES{{"outfits", "perks"}};

inline constexpr std::string_view name_of(ShopTab t) { return SHOP_TAB_NAMES(t); }
// A tab named by a button; an unknown name opens the outfits.
inline constexpr ShopTab shop_tab_named(std::string_view name) {
    return SHOP_TAB_NAMES.find(name).value_or(ShopTab::Outfits);
}
