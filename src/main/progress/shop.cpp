// The sticker shop: wearing, equipping and the two-tap buy.
#include <algorithm>

#include "content/perks.h"
#include "main/game.h"

namespace {
constexpr float REFUSE_PITCH = 0.6f;
constexpr int BUY_BUZZ_MS = 80;

int rows_of(ShopTab tab) {
    return tab == ShopTab::Perks ? static_cast<int>(PERKS.size()) : static_cast<int>(OUTFITS.size());
}
}  // namespace

// Rounds up, and an empty tab still has one page: if a page held 6, 7 rows would give (7 + 5) / 6
// = 2.
int Game::shop_pages() const { return std::max(1, (rows_of(shop_tab) + SHOP_PER_PAGE - 1) / SHOP_PER_PAGE); }

void Game::shop_tap(const std::string& id) {
    const ShopItem& item = shop_item(id);
    if (item.empty()) return;
    const bool wear = is_outfit(id);
    std::string& slot = wear ? outfit : perk;
    // Tested before price and streak, so an owned item can be put on or taken off whatever it
    // costs.
    if (owned.count(id)) {
        slot = slot == id ? "" : id;
        shop_armed.clear();
        save_game();
        return;
    }
    if (item.streak > 0 || stickers < item.price) {
        shop_armed.clear();
        play("blip", REFUSE_PITCH);
        return;
    }
    // A buy needs two taps running on the same item, as a tap on any other real item re-arms or
    // disarms.
    if (shop_armed != id) {
        shop_armed = id;
        return;
    }
    stickers -= item.price;
    owned.insert(id);
    slot = id;
    shop_armed.clear();
    play("checkout");
    buzz(BUY_BUZZ_MS);
    save_game();
}

ShopOffer Game::next_unlock() const {
    const ShopItem* best = nullptr;
    auto consider = [&](const ShopItem& row) {
        if (row.streak > 0 || owned.count(std::string(row.id))) return;
        // Only a strictly lower price replaces the pick, so equal prices keep the earlier row,
        // outfits ahead of perks.
        if (!best || row.price < best->price) best = &row;
    };
    for (const ShopItem& o : OUTFITS) consider(o);
    for (const ShopItem& p : PERKS) consider(p);
    if (!best) return {};
    return {std::string(best->id), std::string(best->name), std::string(best->desc), best->price};
}
