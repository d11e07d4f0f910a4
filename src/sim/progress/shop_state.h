#pragma once
// The shop: what is owned and worn, the perk equipped, and where the shop screen stands.

#include <set>
#include <string>

#include "sim/progress/shop_tab.h"

struct ShopState {
    std::string perk;
    std::set<std::string> owned;
    std::string outfit;
    ShopTab shop_tab = ShopTab::Outfits;
    int shop_page = 0;
    std::string shop_armed;
};
