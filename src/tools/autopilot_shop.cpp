// Spending stickers as a person would: the results screen says what can be afforded, so
// it goes home, into the shop, finds the card, taps it twice and comes back to play.
#include "tools/autopilot.h"
#include "content/perks.h"
#include "sim/game.h"
#include "sim/progress/shop.h"

namespace {
// A person's pace between taps in the shop.
constexpr float TAP_PAUSE = 0.3f;
// Taps before it gives up on a card that will not sell: tab, pages, two taps, and spare.
constexpr int MAX_TAPS = 12;
}  // namespace

bool Autopilot::shop_step(float dt) {
    const Screen s = g_.shell.screen;
    if (s == Screen::Results && rounds_left > 0 && want_.empty()) {
        // Parties and trips carry on from their results; only a round on its own ends with a trip home.
        if (!g_.modes.party.empty() || !g_.modes.run.empty()) return false;
        const ShopOffer next = next_unlock(g_.shop);
        if (next.id.empty() || next.price > g_.progress.stickers) return false;
        want_ = next.id;
        shop_taps_ = 0;
        tap("home");
        return true;
    }
    if (want_.empty()) return false;
    if (s == Screen::Title) {
        tap("shop");
        return true;
    }
    if (s != Screen::Shop) {
        // Somewhere unexpected: forget the errand.
        want_.clear();
        return false;
    }
    shop_cd_ -= dt;
    if (shop_cd_ > 0.0f) return true;
    shop_cd_ = TAP_PAUSE;
    const ShopItem& item = shop_item(want_);
    if (g_.shop.owned.has(item) || item.empty() || ++shop_taps_ > MAX_TAPS) {
        if (g_.shop.owned.has(item)) bought.emplace_back(want_, item.price);
        want_.clear();
        tap("back");
        return true;
    }
    const std::optional<Outfit> outfit = outfit_of(item);
    const ShopTab tab = outfit ? ShopTab::Outfits : ShopTab::Perks;
    if (g_.shop.shop_tab != tab) {
        tap("tab_" + std::string(name_of(tab)));
        return true;
    }
    const int index = outfit ? static_cast<int>(*outfit) : static_cast<int>(*perk_of(item));
    if (g_.shop.shop_page != index / SHOP_PER_PAGE) {
        tap("shop_next");
        return true;
    }
    tap("item:" + want_);
    return true;
}
