// Until the drawing kit and screens land.
#include "main/game.h"

void Game::draw_world() {}
void Game::draw_hud(bool) {}
