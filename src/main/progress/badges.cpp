// Badges: the award itself and the check that runs when a round finishes.
#include <string>

#include "content/badges.h"
#include "content/outfits.h"
#include "content/palette.h"
#include "content/powers.h"
#include "main/game.h"

namespace {
constexpr int BADGE_POP_SIZE = 32;
}  // namespace

void Game::award(const std::string& id) {
    if (badges.count(id)) return;
    badge_nodes.insert(badges, id, today());
    new_badges.push_back(id);
    // The end-of-round check runs before the screen changes, so its badges pop in the store too.
    if (screen != Screen::Play) return;
    // Stacked over the toddler, which the camera always keeps in view.
    const float lift = 190.0f + 40.0f * static_cast<float>(new_badges.size() - 1);
    pop(pp - Vec2{0, lift}, pop_text.assign("BADGE: ").append(badge_def(id).name), YELLOW, BADGE_POP_SIZE, "badge");
    play("star", 1.3f);
}

std::string Game::badge_name(const std::string& id) const { return std::string(badge_def(id).name); }

void Game::check_badges() {
    // A trip awards its badge as it is won, after this check; a save with a won trip and no
    // badge catches up here.
    if (trips_done > 0) award("trip");

    const bool busted = outcome == Outcome::Busted;
    const bool home = outcome == Outcome::Checkout;
    int aisles_seen = 0;
    for (const AisleDef& a : aisles()) {
        auto it = aisles_played.find(std::string(a.id));
        aisles_seen += it != aisles_played.end() && it->second ? 1 : 0;
    }
    int outfits_owned = 0;
    for (const ShopItem& o : OUTFITS) outfits_owned += owned.count(std::string(o.id)) ? 1 : 0;

    const std::pair<const char*, bool> checks[] = {
        {"nap", rounds_played >= 10},
        {"jam", stats.get("splats") >= 10},
        {"caught", busted},
        {"two", home && strikes >= 2},
        {"never", home && stats.get("angels") == 0},
        {"eggs", eggs_total >= 100},
        {"spirit", stats.get("browns") >= 3},
        {"hands", stats.get("topples") >= 10},
        {"fuss", stars >= 1},
        {"skrumble", stars >= 3},
        {"viral", stats.get("viral") > 0},
        {"close", stats.get("close") > 0},
        {"wasnt", stats.get("deniable") >= 5},
        {"synergies", synergies_found.size() >= SYNERGIES.size()},
        {"aisles", aisles_seen >= static_cast<int>(aisles().size())},
        {"bagging", aisle_open(aisle_def("checkout"))},
        {"regret", damages >= 500.0f},
        {"hoard", stickers >= 5000},
        {"fashion", outfits_owned >= 5},
        {"closet", outfits_owned == static_cast<int>(OUTFITS.size())},
        {"sixfig", total_chaos >= 100000},
        {"legend", result.total >= 40000},
    };
    for (const auto& [id, holds] : checks)
        if (holds) award(id);
}
