// Boost offers at combo milestones, and taking one of the cards.
#include <algorithm>

#include "content/palette.h"
#include "content/powers.h"
#include "main/game.h"

const BoostDef& Game::boost_def(Boost id) const { return boost_row(id); }

bool Game::has_boost(Boost id) const {
    return std::find(boosts.begin(), boosts.end(), id) != boosts.end();
}

void Game::offer_boosts() {
    const auto held = [this](const BoostDef& b) { return has_boost(static_cast<Boost>(&b - BOOSTS.data())); };
    if (std::all_of(BOOSTS.begin(), BOOSTS.end(), held)) return;
    // Dealt straight into the offer, whose room the round made.
    picking.clear();
    for (std::size_t i = 0; i < BOOSTS.size(); ++i)
        if (!has_boost(static_cast<Boost>(i))) picking.push_back(static_cast<Boost>(i));
    rng.shuffle(picking);
    if (picking.size() > 3) picking.resize(3);
    pick_combo = combo;
    // The finger that was steering has to come off to pick a card, and a focus starts on the first.
    joy_idx = -1;
    pad_focus.clear();
    play("star", 1.2f);
    buzz(120);
}

void Game::pick_boost(Boost id) {
    const BoostDef& def = boost_def(id);
    if (has_boost(id)) return;
    picking.clear();
    boosts.push_back(id);
    stats["boosts"] += 1;
    if (id == Boost::Butter) award("butter");
    // The offer stood the round still; the combo gets a fresh window to carry on.
    combo_t = combo_window();
    pop(pp - Vec2{0, 150}, pop_text.assign(def.name).append("!"), PINK, 36, "boost");
    pay_synergies(id);
}
