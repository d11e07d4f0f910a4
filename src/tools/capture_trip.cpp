// The trip's screens: the card after a first leg with two boosts held, and a won trip's summary.
#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/progress/trip.h"
#include "sim/shell/actions.h"
#include "sim/shell/shell.h"

namespace {
void trip_host(Game& g) {
    g.progress.rounds_played = 14;
    g.progress.stars_ever = 7;
    g.shell.t = 0.6f;
}

// Plays the current leg to its end as if the toddler had done all that.
void finish_leg(Game& g, float chaos, Outcome outcome, float damages, std::initializer_list<std::pair<const char*, int>> crimes) {
    show_screen(g.shell, Screen::Play);
    g.score.chaos = chaos;
    g.round.outcome = outcome;
    g.mess.damages = damages;
    for (const auto& [crime, n] : crimes) g.mum_watch.crimes[crime] += n;
    finish_round(g);
}
}  // namespace

void setup_trip_next(Game& g) {
    trip_host(g);
    start_trip(g);
    g.powers.boosts = {Boost::Butter, Boost::Keeper};
    finish_leg(g, 9345.0f, Outcome::Checkout, 212.4f, {{"knocking over the eggs", 2}});
}

void setup_trip_end(Game& g) {
    trip_host(g);
    start_trip(g);
    g.modes.run.best_combo = 23;
    finish_leg(g, 9345.0f, Outcome::Checkout, 212.4f, {{"knocking over the eggs", 2}, {"screaming", 1}});
    activate(g, Action::NextLeg);
    finish_leg(g, 12880.0f, Outcome::Checkout, 640.17f, {{"screaming", 2}, {"knocking over the eggs", 3}});
    activate(g, Action::NextLeg);
    finish_leg(g, 2000.0f, Outcome::Checkout, 435.06f, {{"the Code Brown", 1}});
}
