// The cashier watches the belt from her till and calls Mum over when she sees mischief.
#include <algorithm>

#include "content/aisle_lines.h"
#include "content/aisle_rules.h"
#include "content/store_layout.h"
#include "main/game.h"

bool Game::cashier_sees() const {
    return in_cone(CASHIER_P, {0, 1}, CASHIER_RANGE, CASHIER_HALF, pp) && los(CASHIER_P, pp);
}

void Game::update_cashier(float dt) {
    cashier.cd -= dt;
    cashier.say_t -= dt;
    cashier.ph += dt;
    const bool guilty = guilty_t > 0.0f || !innocent();
    // The sight test comes last, and the cooldown starts only once every check passes, so a step
    // where she misses the player leaves her ready for the next.
    if (cashier.cd > 0.0f || !guilty || power == Power::Pacifier || end_t > 0.0f || !cashier_sees()) return;
    cashier.cd = CASHIER_CD;
    cashier.say = rng.pick(CASHIER);
    cashier.say_t = CASHIER_SAY_T;
    // Stops at 100: from 95, a rise of 20 adds only 5.
    suspicion = std::min(100.0f, suspicion + CASHIER_SUSPICION);
    stats["tattles"] += 1;
    witnessed();
    play("tattle", 1.2f);
    caption_sound("cashier", CASHIER_P);
    goal_event(GoalEvent::Cashier);
}
