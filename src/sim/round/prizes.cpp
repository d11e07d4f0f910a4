// Prizes: gift boxes that a bare section (or a special can) leaves on the floor,
// each holding a random power for whoever walks over it first.
#include <algorithm>

#include "content/palette.h"
#include "content/powers.h"
#include "sim/game.h"
#include "sim/round/geometry.h"
#include "sim/round/powerups.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

void check_section_clear(Game& g, int sec, Vec2 at, Vec2 face) {
    if (sec < 0 || g.powers.prize_cd > 0.0f || static_cast<int>(g.powers.prizes.size()) >= PRIZE_MAX) return;
    // Items already wobbling towards a fall still count as on the shelf.
    for (const Item& it : g.round.items)
        if (it.alive && it.shelf && it.sec == sec) return;
    g.powers.prize_cd = has_boost(g.powers, Boost::Lucky) ? PRIZE_CD * LUCKY_CD : PRIZE_CD;
    drop_prize(g, at + face * PRIZE_OUT);
}

void drop_prize(Game& g, Vec2 p) {
    Prize pr;
    pr.p = collide(g.round, p, PRIZE_R, true);
    g.powers.prizes.push_back(pr);
    burst(g, pr.p, YELLOW, 10, 160.0f);
    pop(g, pr.p - Vec2{0, 60}, "PRIZE!", YELLOW, 32, PopTag::Prize);
    play(g, Sound::Chime);
}

void update_prizes(Game& g, float dt) {
    for (Prize& pr : g.powers.prizes) {
        pr.t += dt;
        if (g.round.end_t > 0.0f || pr.t >= PRIZE_LIFE || dist(pr.p, g.toddler.pp) > PRIZE_REACH) continue;
        pr.t = 99.0f;
        grant_power(g, static_cast<Power>(g.rng.below(static_cast<int>(POWERS.size()))));
    }
    std::erase_if(g.powers.prizes, [](const Prize& pr) { return pr.t >= PRIZE_LIFE; });
}
