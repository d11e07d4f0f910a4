#pragma once
// The shop: what is owned and worn, the perk equipped, and where the shop screen stands.

#include <optional>

#include "sim/progress/owned_items.h"
#include "sim/progress/shop_tab.h"

struct ShopState {
    std::optional<Perk> perk;
    OwnedItems owned;
    std::optional<Outfit> outfit;
    ShopTab shop_tab = ShopTab::Outfits;
    int shop_page = 0;
    // The row of OUTFITS or PERKS waiting on its second tap to be bought, or none.
    const ShopItem* shop_armed = nullptr;
};
