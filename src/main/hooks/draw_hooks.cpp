// Until the drawing kit and screens land.
#include "main/game.h"

void Game::draw_title() {}
void Game::draw_world() {}
void Game::draw_hud(bool) {}
void Game::draw_button(Rect, const std::string&, bool, float, bool) {}
void Game::draw_aisles() {}
void Game::draw_moves() {}
void Game::draw_notes() {}
