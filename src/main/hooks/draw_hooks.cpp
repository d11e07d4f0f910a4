// Until the drawing kit and screens land.
#include "content/palette.h"
#include "main/game.h"
#include "platform/canvas.h"

void Game::draw_world() {}
void Game::draw_hud(bool) {}
