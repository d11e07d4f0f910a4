// Until scoring lands: goals, announcements and feedback do nothing.
#include "main/game.h"

void Game::pick_goals() { goals.clear(); }
void Game::goal_event(const std::string&, int) {}
void Game::update_overlays(float) {}
void Game::update_list(float) {}
void Game::pa_say(const std::string&, bool) {}
void Game::pop(Vec2, const std::string&, Color, float, const std::string&) {}
void Game::burst(Vec2, Color, int) {}
void Game::big_stamp(const std::string&, Color) {}
void Game::add_chaos(float pts, Vec2, const std::string&) { chaos += pts; }
