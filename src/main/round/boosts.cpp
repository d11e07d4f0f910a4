// Boost offers at combo milestones, and taking one of the cards.
#include <algorithm>

#include "content/palette.h"
#include "content/powers.h"
#include "main/game.h"

const BoostDef& Game::boost_def(const std::string& id) const { return boost_row(id); }

bool Game::has_boost(std::string_view id) const {
    return std::find(boosts.begin(), boosts.end(), id) != boosts.end();
}

void Game::offer_boosts() {
    std::vector<std::string> left;
    for (const BoostDef& b : BOOSTS)
        if (!has_boost(b.id)) left.emplace_back(b.id);
    if (left.empty()) return;
    rng.shuffle(left);
    if (left.size() > 3) left.resize(3);
    picking = std::move(left);
    pick_combo = combo;
    // The finger that was steering has to come off to pick a card.
    joy_idx = -1;
    play("star", 1.2f);
    buzz(120);
}

void Game::pick_boost(const std::string& id) {
    const BoostDef& def = boost_def(id);
    if (def.id.empty() || has_boost(id)) return;
    picking.clear();
    boosts.push_back(id);
    stats["boosts"] += 1;
    if (id == "butter") award("butter");
    // The offer stood the round still; the combo gets a fresh window to carry on.
    combo_t = combo_window();
    pop(pp - Vec2{0, 150}, std::string(def.name) + "!", PINK, 36, "boost");
    pay_synergies(id);
}
