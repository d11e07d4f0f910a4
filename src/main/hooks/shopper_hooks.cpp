// Until Mum's witness tally and the viral bonus land: nobody notices, tells or films.
#include "main/game.h"

bool Game::sees(const Shopper&, Vec2) const { return false; }
void Game::shopper_notice(Shopper&, float) {}
void Game::shopper_tattle(Shopper& s, float, float) { s.state = "leave"; }
void Game::shopper_film(Shopper& s, float) { s.state = "leave"; }
