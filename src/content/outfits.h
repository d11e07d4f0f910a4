#pragma once
#include <array>
#include <string_view>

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

// In shop order; the id is also the key of the outfit's art.
extern const std::array<ShopItem, 26> OUTFITS;
