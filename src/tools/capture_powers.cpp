// A canned boost offer over a busy store: a power running, two boosts held and a
// prize on the floor, so the overlay, the power panel and the boost tags all show.
#include "sim/game.h"
#include "sim/round/powerups.h"

void setup_play(Game& g);

void setup_boost(Game& g) {
    setup_play(g);
    g.score.stamps.clear();
    grant_power(g, Power::Magnet);
    g.score.stamps.clear();
    g.powers.power_t = 5.2f;
    g.powers.boosts = {Boost::Butter, Boost::Keeper};
    g.powers.prizes.push_back({g.toddler.pp + Vec2{70, 150}, 3.0f});
    g.score.combo = 20;
    offer_boosts(g);
}
