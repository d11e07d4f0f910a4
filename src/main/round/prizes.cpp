// Prizes: gift boxes that a bare section (or a special can) leaves on the floor,
// each holding a random power for whoever walks over it first.
#include <algorithm>

#include "content/palette.h"
#include "content/powers.h"
#include "main/game.h"

void Game::check_section_clear(int sec, Vec2 at, Vec2 face) {
    if (sec < 0 || prize_cd > 0.0f || static_cast<int>(prizes.size()) >= PRIZE_MAX) return;
    // Items already wobbling towards a fall still count as on the shelf.
    for (const Item& it : items)
        if (it.alive && it.shelf && it.sec == sec) return;
    prize_cd = has_boost(Boost::Lucky) ? PRIZE_CD * LUCKY_CD : PRIZE_CD;
    drop_prize(at + face * PRIZE_OUT);
}

void Game::drop_prize(Vec2 p) {
    Prize pr;
    pr.p = collide(p, PRIZE_R, true);
    prizes.push_back(pr);
    burst(pr.p, YELLOW, 10, 160.0f);
    pop(pr.p - Vec2{0, 60}, "PRIZE!", YELLOW, 32, "prize");
    play("chime");
}

void Game::update_prizes(float dt) {
    for (Prize& pr : prizes) {
        pr.t += dt;
        if (end_t > 0.0f || pr.t >= PRIZE_LIFE || dist(pr.p, pp) > PRIZE_REACH) continue;
        pr.t = 99.0f;
        grant_power(static_cast<Power>(rng.below(static_cast<int>(POWERS.size()))));
    }
    std::erase_if(prizes, [](const Prize& pr) { return pr.t >= PRIZE_LIFE; });
}
