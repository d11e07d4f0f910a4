// The sticker shop: wearing, equipping and the two-tap buy.
#include <algorithm>

#include "content/perks.h"
#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/progress/shop.h"
#include "sim/shell/sound.h"

namespace {
constexpr float REFUSE_PITCH = 0.6f;
constexpr int BUY_BUZZ_MS = 80;

int rows_of(ShopTab tab) {
    return tab == ShopTab::Perks ? static_cast<int>(PERKS.size()) : static_cast<int>(OUTFITS.size());
}
}  // namespace

int shop_pages(const ShopState& shop) {
    return std::max(1, (rows_of(shop.shop_tab) + SHOP_PER_PAGE - 1) / SHOP_PER_PAGE);
}

void shop_tap(Game& g, const ShopItem& item) {
    if (item.empty()) return;
    const std::string id(item.id);
    const bool wear = is_outfit(id);
    std::string& slot = wear ? g.shop.outfit : g.shop.perk;
    if (g.shop.owned.has(item)) {
        slot = slot == id ? "" : id;
        g.shop.shop_armed.clear();
        save_game(g);
        return;
    }
    if (item.streak > 0 || g.progress.stickers < item.price) {
        g.shop.shop_armed.clear();
        play(g, Sound::Blip, REFUSE_PITCH);
        return;
    }
    if (g.shop.shop_armed != id) {
        g.shop.shop_armed = id;
        return;
    }
    g.progress.stickers -= item.price;
    g.shop.owned.add(item);
    slot = id;
    g.shop.shop_armed.clear();
    play(g, Sound::Checkout);
    buzz(g, BUY_BUZZ_MS);
    save_game(g);
}

ShopOffer next_unlock(const ShopState& shop) {
    const ShopItem* best = nullptr;
    auto consider = [&](const ShopItem& row) {
        if (row.streak > 0 || shop.owned.has(row)) return;
        if (!best || row.price < best->price) best = &row;
    };
    for (const ShopItem& o : OUTFITS) consider(o);
    for (const ShopItem& p : PERKS) consider(p);
    if (!best) return {};
    return {std::string(best->id), std::string(best->name), std::string(best->desc), best->price};
}

void disarm_shop(ShopState& s) { s.shop_armed.clear(); }

void turn_shop_page(ShopState& s, int by, int pages) {
    s.shop_page = ((s.shop_page + by) % pages + pages) % pages;
    s.shop_armed.clear();
}

void open_shop_tab(ShopState& s, ShopTab tab) {
    s.shop_tab = tab;
    s.shop_page = 0;
    s.shop_armed.clear();
}
