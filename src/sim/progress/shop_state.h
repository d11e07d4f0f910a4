#pragma once
// The shop: what is owned and worn, the perk equipped, and where the shop screen stands.

#include <string>

#include "sim/progress/owned_items.h"
#include "sim/progress/shop_tab.h"

struct ShopState {
    std::string perk;
    OwnedItems owned;
    std::string outfit;
    ShopTab shop_tab = ShopTab::Outfits;
    int shop_page = 0;
    std::string shop_armed;
};
