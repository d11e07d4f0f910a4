// Features that come in later releases: restocking, the mop-bot,
// Dad, the daily challenge and parties. Each step is a no-op until then.
#include <algorithm>

#include "main/game.h"

void Game::clear_trip() {
    run = TripRun{};
    mum_ups.clear();
}

// The daily challenge, trip and party: just enough for
// their buttons to lead where they will lead.
bool Game::trip_open() const { return stars_ever >= aisle_def("frozen").stars; }
void Game::start_trip() {
    std::vector<std::string> middle;
    for (const char* id : {"frozen", "produce"})
        if (aisle_open(aisle_def(id))) middle.emplace_back(id);
    std::string mid = middle.empty() ? "frozen" : rng.pick(middle);
    clear_trip();
    run.legs = {"zindle", mid, "checkout"};
    strikes = 0;
    start_round();
}
void Game::trip_leg_done() { screen = "trip_next"; }
