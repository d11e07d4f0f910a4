// Until shoppers land.
#include "main/game.h"

void Game::update_shopper(Shopper&, float) {}
void Game::spawn_shopper() {}
