// Features that come in later releases: restocking, the mop-bot,
// powers, Dad, the daily challenge and parties. Each step is a no-op until then.
#include <algorithm>
#include <cstdlib>

#include "main/game.h"
#include "platform/device.h"

void Game::update_powers(float) {}
void Game::check_section_clear(int, Vec2, Vec2) {}
void Game::drop_prize(Vec2) {}
void Game::topple_later(int) {}
void Game::offer_boosts() {}
void Game::award(const std::string&) {}
void Game::leave_party() { party = PartyState{}; }
void Game::clear_trip() {
    run = TripRun{};
    mum_ups.clear();
}
std::string Game::daily_aisle(const std::string&) const { return "zindle"; }
uint64_t Game::daily_seed(const std::string&) const { return 0; }
std::string Game::daily_twist(const std::string&) const { return ""; }

// The shop, badges, daily challenge, trip, party and leaderboard: just enough for
// their buttons to lead where they will lead.
int Game::shop_pages() const { return 1; }
void Game::shop_tap(const std::string&) {}
const BoostDef& Game::boost_def(const std::string& id) const { return boost_row(id); }
void Game::pick_boost(const std::string& id) {
    picking.clear();
    boosts.push_back(id);
}
std::string Game::today() const { return pf.device ? pf.device->today() : std::string("1970-01-01"); }
void Game::start_daily() {
    clear_trip();
    daily = true;
    start_round();
}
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
void Game::start_party(int n) {
    if (party.empty()) saved_perk = perk;
    daily = false;
    clear_trip();
    std::vector<std::string> open;
    for (const AisleDef& a : aisles())
        if (aisle_open(a)) open.emplace_back(a.id);
    party = PartyState{};
    party.players = n;
    party.seed = static_cast<unsigned long long>(rng.integer() % 2147483647);
    party.aisle = open.empty() ? std::string("zindle") : rng.pick(open);
    screen = "party_next";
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
DailySummary Game::finish_daily(int total, const std::string& d) {
    DailySummary s;
    s.present = true;
    s.scored = true;
    s.score = total;
    s.date = d;
    daily_date = d;
    daily_score = total;
    return s;
}
int Game::day_number(const std::string& d) const {
    // Days from the civil calendar, proleptic Gregorian; "" or junk reads as day 0.
    if (d.size() < 10) return 0;
    int y = std::atoi(d.substr(0, 4).c_str());
    int m = std::atoi(d.substr(5, 2).c_str());
    int day = std::atoi(d.substr(8, 2).c_str());
    if (m < 1 || m > 12 || day < 1 || day > 31) return 0;
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
void Game::check_badges() {}
void Game::trip_leg_done() { screen = "trip_next"; }
void Game::lb_new_identity() {}
ShopOffer Game::next_unlock() const { return {}; }
std::string Game::badge_name(const std::string& id) const { return id; }
bool Game::party_done() const { return !party.empty() && static_cast<int>(party.scores.size()) >= party.players; }
