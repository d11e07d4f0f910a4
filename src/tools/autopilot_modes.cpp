// The bot in the daily, party and trip modes: it starts their rounds from the title and goes
// through the party's and the trip's screens the way the people holding the phone would.
#include "tools/autopilot.h"
#include "sim/game.h"
#include "sim/progress/party.h"

bool Autopilot::mode_step() {
    const Screen s = g_.shell.screen;
    if (s == Screen::Title) {
        if (mode == "free" || rounds_left <= 0) return false;
        tap(mode == "trip" ? "trip" : mode == "daily" ? "daily" : "party");
        return true;
    }
    if (s == Screen::PartySetup) {
        tap("party_" + std::to_string(players));
        return true;
    }
    if (s == Screen::PartyNext) {
        if (rounds_left > 0) tap("party_go");
        return true;
    }
    if (s == Screen::Results && !g_.modes.party.empty()) {
        // Whoever holds the phone after the last go wants to know who won, rounds left or not.
        if (party_done(g_.modes))
            tap("party_end");
        else if (rounds_left > 0) tap("party_next");
        return true;
    }
    if (s == Screen::PartyEnd) {
        if (rounds_left > 0) tap("party_again");
        return true;
    }
    if (s == Screen::TripNext) {
        if (rounds_left > 0) tap("next_leg");
        return true;
    }
    if (s == Screen::TripEnd) {
        if (rounds_left > 0) tap("trip");
        return true;
    }
    return false;
}
