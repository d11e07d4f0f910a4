// Features that come in later releases: restocking, the mop-bot,
// Dad, the daily challenge and parties. Each step is a no-op until then.
#include <algorithm>

#include "main/game.h"

void Game::update_restock(float) {}
void Game::update_mop(float) {}
void Game::refill(int) {}
void Game::update_dad(float) {}
void Game::award(const std::string&) {}

Vec2 Game::restock_spot(int section) const {
    auto it = sections.find(section);
    if (it == sections.end() || it->second.empty()) return {};
    Vec2 mean;
    for (const Slot& s : it->second) mean += s.p;
    mean = mean / static_cast<float>(it->second.size()) + it->second.front().face * 44.0f;
    mean.x = mean.x < 360.0f ? std::clamp(mean.x, 90.0f, 280.0f) : std::clamp(mean.x, 440.0f, 630.0f);
    return mean;
}

// The badges and leaderboard: just enough for their buttons to lead where they will lead.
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
void Game::check_badges() {}
void Game::lb_new_identity() {}
std::string Game::badge_name(const std::string& id) const { return id; }
