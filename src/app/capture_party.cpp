// The party's screens: choosing the players, handing over to player 2, and the ranking.
#include "main/game.h"

namespace {
void party_host(Game& g) {
    g.rounds_played = 14;
    g.stars_ever = 7;
    g.t = 0.6f;
}
}  // namespace

void setup_party_setup(Game& g) {
    party_host(g);
    g.activate("party");
}

void setup_party_next(Game& g) {
    party_host(g);
    g.start_party(3);
    g.party.scores = {18420};
    g.party.turn = 1;
}

void setup_party_end(Game& g) {
    party_host(g);
    g.start_party(3);
    g.party.scores = {18420, 26310, 9875};
    g.party.turn = 2;
    g.screen = Screen::PartyEnd;
}
