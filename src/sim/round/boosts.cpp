// Boost offers at combo milestones, and taking one of the cards.
#include <algorithm>

#include "content/palette.h"
#include "content/powers.h"
#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/round/powerups.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"
#include "sim/shell/input.h"

bool has_boost(const PowerState& powers, Boost id) {
    return std::find(powers.boosts.begin(), powers.boosts.end(), id) != powers.boosts.end();
}

void offer_boosts(Game& g) {
    const auto held = [&g](const BoostDef& b) { return has_boost(g.powers, static_cast<Boost>(&b - BOOSTS.data())); };
    if (std::all_of(BOOSTS.begin(), BOOSTS.end(), held)) return;
    // Dealt straight into the offer, whose room the round made.
    g.powers.picking.clear();
    for (std::size_t i = 0; i < BOOSTS.size(); ++i)
        if (!has_boost(g.powers, static_cast<Boost>(i))) g.powers.picking.push_back(static_cast<Boost>(i));
    g.rng.shuffle(g.powers.picking);
    if (g.powers.picking.size() > 3) g.powers.picking.resize(3);
    g.powers.pick_combo = g.score.combo;
    // The finger that was steering has to come off to pick a card, and a focus starts on the first.
    let_go_of_stick(g.input);
    restart_focus(g.input);
    play(g, Sound::Star, 1.2f);
    buzz(g, 120);
}

void pick_boost(Game& g, Boost id) {
    const BoostDef& def = boost_row(id);
    if (has_boost(g.powers, id)) return;
    g.powers.picking.clear();
    g.powers.boosts.push_back(id);
    g.score.stats[Stat::Boosts] += 1;
    if (id == Boost::Butter) award(g, Badge::Butter);
    // The offer stood the round still; the combo gets a fresh window to carry on.
    g.score.combo_t = combo_window(g);
    pop(g, g.toddler.pp - Vec2{0, 150}, g.score.pop_text.assign(def.name).append("!"), PINK, 36, PopTag::Boost);
    pay_synergies(g, id);
}
