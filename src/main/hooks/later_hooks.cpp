// Features that come in later releases: restocking, the mop-bot,
// Dad, the daily challenge and parties. Each step is a no-op until then.
#include <algorithm>

#include "main/game.h"

void Game::clear_trip() {
    run = TripRun{};
    mum_ups.clear();
}

// The daily challenge, trip, party and leaderboard: just enough for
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
std::string Game::lb_random_code() {
    int adj = rng.integer() % 16;
    int noun = rng.integer() % 16;
    int num = 1 + rng.below(99);
    return std::to_string(adj) + "-" + std::to_string(noun) + "-" + std::to_string(num);
}
void Game::lb_post_daily(int, const std::string&) {}
void Game::lb_fetch() { lb_rows.clear(); }
void Game::lb_switch(bool on) {
    online_on = on;
    lb_del_armed = false;
}
void Game::lb_delete() {}
void Game::open_board(const std::string& from) {
    lb_back = from;
    lb_view_date = today();
    lb_del_armed = false;
    lb_status.clear();
    screen = "board";
    lb_fetch();
}
void Game::trip_leg_done() { screen = "trip_next"; }
void Game::lb_new_identity() {}
