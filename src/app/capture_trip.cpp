// The trip's screens: the card after a first leg with two boosts held, and a won trip's summary.
#include "main/game.h"

namespace {
void trip_host(Game& g) {
    g.rounds_played = 14;
    g.stars_ever = 7;
    g.t = 0.6f;
}

// Plays the current leg to its end as if the toddler had done all that.
void finish_leg(Game& g, float chaos, Outcome outcome, float damages, std::initializer_list<std::pair<const char*, int>> crimes) {
    g.screen = Screen::Play;
    g.chaos = chaos;
    g.outcome = outcome;
    g.damages = damages;
    for (const auto& [crime, n] : crimes) g.crimes[crime] += n;
    g.finish_round();
}
}  // namespace

void setup_trip_next(Game& g) {
    trip_host(g);
    g.start_trip();
    g.boosts = {Boost::Butter, Boost::Keeper};
    finish_leg(g, 9345.0f, Outcome::Checkout, 212.4f, {{"knocking over the eggs", 2}});
}

void setup_trip_end(Game& g) {
    trip_host(g);
    g.start_trip();
    g.run.best_combo = 23;
    finish_leg(g, 9345.0f, Outcome::Checkout, 212.4f, {{"knocking over the eggs", 2}, {"screaming", 1}});
    g.activate("next_leg");
    finish_leg(g, 12880.0f, Outcome::Checkout, 640.17f, {{"screaming", 2}, {"knocking over the eggs", 3}});
    g.activate("next_leg");
    finish_leg(g, 2000.0f, Outcome::Checkout, 435.06f, {{"the Code Brown", 1}});
}
