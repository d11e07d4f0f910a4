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
    // Rounds up, so a part-filled page counts: 9 rows at 4 a page give (9 + 3) / 4 = 3. The floor
    // of 1 keeps the divisor in turn_shop_page from being zero.
    return std::max(1, (rows_of(shop.shop_tab) + SHOP_PER_PAGE - 1) / SHOP_PER_PAGE);
}

// The item must be the table's own row, not a copy, because shop_armed keeps its address between
// the two taps.
void shop_tap(Game& g, const ShopItem& item) {
    if (item.empty()) return;
    const std::optional<Outfit> outfit = outfit_of(item);
    const std::optional<Perk> perk = perk_of(item);
    // Wears or equips the row; a second tap on what is on takes it off.
    auto put_on = [&](bool or_off) {
        if (outfit) g.shop.outfit = or_off && g.shop.outfit == outfit ? std::nullopt : outfit;
        else g.shop.perk = or_off && g.shop.perk == perk ? std::nullopt : perk;
    };
    if (g.shop.owned.has(item)) {
        put_on(true);
        g.shop.shop_armed = nullptr;
        save_game(g);
        return;
    }
    // Rows with a streak can't be bought with stickers at any price. A refusal also drops a buy
    // waiting on another row.
    if (item.streak > 0 || g.progress.stickers < item.price) {
        g.shop.shop_armed = nullptr;
        play(g, Sound::Blip, REFUSE_PITCH);
        return;
    }
    // Tapping a different row moves the waiting buy there instead of paying.
    if (g.shop.shop_armed != &item) {
        g.shop.shop_armed = &item;
        return;
    }
    g.progress.stickers -= item.price;
    g.shop.owned.add(item);
    // Passing false means a fresh buy is always put on, never toggled off.
    put_on(false);
    g.shop.shop_armed = nullptr;
    play(g, Sound::Checkout);
    buzz(g, BUY_BUZZ_MS);
    save_game(g);
}

ShopOffer next_unlock(const ShopState& shop) {
    const ShopItem* best = nullptr;
    auto consider = [&](const ShopItem& row) {
        if (row.streak > 0 || shop.owned.has(row)) return;
        // Only a strictly lower price replaces the best, so on a tie the earlier row wins, and
        // outfits come before perks.
        if (!best || row.price < best->price) best = &row;
    };
    for (const ShopItem& o : OUTFITS) consider(o);
    for (const ShopItem& p : PERKS) consider(p);
    if (!best) return {};
    return {std::string(best->id), std::string(best->name), std::string(best->desc), best->price};
}

void disarm_shop(ShopState& s) { s.shop_armed = nullptr; }

void turn_shop_page(ShopState& s, int by, int pages) {
    // The second remainder handles steps back: from page 0 of 3, -1 % 3 is -1, plus 3 is 2, the
    // last page.
    s.shop_page = ((s.shop_page + by) % pages + pages) % pages;
    s.shop_armed = nullptr;
}

void open_shop_tab(ShopState& s, ShopTab tab) {
    s.shop_tab = tab;
    // The other tab may have fewer pages, so the old page number can't be kept.
    s.shop_page = 0;
    s.shop_armed = nullptr;
}
