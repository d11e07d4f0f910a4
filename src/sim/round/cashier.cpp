// The cashier watches the belt from her till and calls Mum over when she sees mischief.
#include <algorithm>

#include "content/aisle_lines.h"
#include "content/aisle_rules.h"
#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/round/geometry.h"
#include "sim/round/hazards.h"
#include "sim/round/mum.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

bool cashier_sees(const Game& g) {
    return in_cone(CASHIER_P, {0, 1}, CASHIER_RANGE, CASHIER_HALF, g.toddler.pp) &&
           los(g.round, CASHIER_P, g.toddler.pp);
}

// The cooldown is spent only by a tattle. Once it has run out it stays at or below zero, so she
// reports a guilty toddler on the first step she sees one.
void update_cashier(Game& g, float dt) {
    g.hazards.cashier.cd -= dt;
    g.hazards.cashier.say_t -= dt;
    g.hazards.cashier.ph += dt;
    // Guilt lasts as long as guilty_t runs, even if innocent() already holds again.
    const bool guilty = g.toddler.guilty_t > 0.0f || !innocent(g);
    // The sight test stands last, so it runs only when nothing else rules a tattle out.
    if (g.hazards.cashier.cd > 0.0f || !guilty || g.powers.power == Power::Pacifier || g.round.end_t > 0.0f ||
        !cashier_sees(g))
        return;
    g.hazards.cashier.cd = CASHIER_CD;
    g.hazards.cashier.say = g.rng.pick(CASHIER);
    g.hazards.cashier.say_t = CASHIER_SAY_T;
    g.mum_watch.suspicion = std::min(100.0f, g.mum_watch.suspicion + CASHIER_SUSPICION);
    g.score.stats[Stat::Tattles] += 1;
    witnessed(g);
    play(g, Sound::Tattle, 1.2f);
    caption_sound(g, CaptionId::Cashier, CASHIER_P);
    goal_event(g, GoalEvent::Cashier);
}
