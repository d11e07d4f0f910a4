// Until results and the round's cards land.
#include "main/game.h"

void Game::draw_results() {}
void Game::draw_settings() {}
void Game::draw_intro() {}
void Game::draw_pause() {}
