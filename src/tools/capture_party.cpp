// The party's screens: choosing the players, handing over to player 2, and the ranking.
#include "sim/game.h"
#include "sim/progress/party.h"
#include "sim/shell/actions.h"
#include "sim/shell/shell.h"

namespace {
void party_host(Game& g) {
    g.progress.rounds_played = 14;
    g.progress.stars_ever = 7;
    g.shell.t = 0.6f;
}
}  // namespace

void setup_party_setup(Game& g) {
    party_host(g);
    activate(g, Action::Party);
}

void setup_party_next(Game& g) {
    party_host(g);
    start_party(g, 3);
    g.modes.party.scores = {18420};
    g.modes.party.turn = 1;
}

void setup_party_end(Game& g) {
    party_host(g);
    start_party(g, 3);
    g.modes.party.scores = {18420, 26310, 9875};
    g.modes.party.turn = 2;
    show_screen(g.shell, Screen::PartyEnd);
}
