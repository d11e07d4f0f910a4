// Features that come in later releases: the leaderboard. Each step is a no-op until then.
#include <algorithm>

#include "main/game.h"

// The leaderboard: just enough for its buttons to lead where they will lead.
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
void Game::lb_new_identity() {}
