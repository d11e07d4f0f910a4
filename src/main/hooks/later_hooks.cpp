// Features that come in later releases: aisle hazards, restocking, the mop-bot,
// powers, Dad, the daily challenge and parties. Each step is a no-op until then.
#include <algorithm>

#include "main/game.h"

void Game::update_aisle(float) {}
bool Game::in_freezer() const { return false; }
void Game::update_restock(float) {}
void Game::update_mop(float) {}
void Game::refill(int) {}
void Game::update_powers(float) {}
void Game::update_dad(float) {}
void Game::offer_boosts() {}
void Game::award(const std::string&) {}
void Game::draw_pick() {}
void Game::leave_party() { party = PartyState{}; }
void Game::clear_trip() { run = TripRun{}; }
std::string Game::daily_aisle(const std::string&) const { return "zindle"; }
uint64_t Game::daily_seed(const std::string&) const { return 0; }
std::string Game::daily_twist(const std::string&) const { return ""; }

Vec2 Game::restock_spot(int section) const {
    auto it = sections.find(section);
    if (it == sections.end() || it->second.empty()) return {};
    Vec2 mean;
    for (const Slot& s : it->second) mean += s.p;
    mean = mean / static_cast<float>(it->second.size()) + it->second.front().face * 44.0f;
    mean.x = mean.x < 360.0f ? std::clamp(mean.x, 90.0f, 280.0f) : std::clamp(mean.x, 440.0f, 630.0f);
    return mean;
}

DailySummary Game::finish_daily(int total, const std::string& d) {
    DailySummary s;
    s.present = true;
    s.scored = true;
    s.score = total;
    s.date = d;
    return s;
}
int Game::day_number(const std::string&) const { return 0; }
void Game::check_badges() {}
void Game::trip_leg_done() { screen = "results"; }
void Game::lb_post_daily(int, const std::string&) {}
void Game::lb_new_identity() {}
void Game::lb_switch(bool on) { online_on = on; }
void Game::open_board(const std::string&) {}
