// A canned boost offer over a busy store: a power running, two boosts held and a
// prize on the floor, so the overlay, the power panel and the boost tags all show.
#include "main/game.h"

void setup_play(Game& g);

void setup_boost(Game& g) {
    setup_play(g);
    g.stamps.clear();
    g.grant_power(Power::Magnet);
    g.stamps.clear();
    g.power_t = 5.2f;
    g.boosts = {Boost::Butter, Boost::Keeper};
    g.prizes.push_back({g.pp + Vec2{70, 150}, 3.0f});
    g.combo = 20;
    g.offer_boosts();
}
