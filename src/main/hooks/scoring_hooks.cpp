// Until scoring lands: goals, announcements and feedback do nothing.
#include "main/game.h"

// Only the chaos total and the goal list change here. Chaos is added as given, with no multiplier
// applied and the flag ignored, while the queries return constants whatever the round has done.
void Game::add_chaos(float x, bool) { chaos += x; }
float Game::mult() const { return 1.0f; }
float Game::combo_window() const { return 1.4f; }
float Game::recent_chaos() const { return 0.0f; }
void Game::pick_goals() { goals.clear(); }
void Game::goal_event(const std::string&, int) {}
void Game::update_overlays(float) {}
void Game::update_list(float) {}
void Game::pa_say(const std::string&, bool) {}
void Game::pop(Vec2, const std::string&, Color, float, const std::string&) {}
void Game::burst(Vec2, Color, int, float) {}
void Game::big_stamp(const std::string&, const std::string&, Color, int) {}
