// Until items and the toddler land.
#include "main/game.h"

void Game::knock(Item& it, Vec2, bool) { it.shelf = false; }
void Game::cascade(int) {}
void Game::update_fx(float) {}
void Game::update_items(float) {}
void Game::update_clouds(float) {}
void Game::move_toddler(float dt) {
    Vec2 m = input_vector();
    pv = m * 260.0f;
    pp += pv * dt;
}
void Game::sweep(float) {}
void Game::update_charge(float) {}
void Game::update_displays() {}
void Game::hold_brown(float) {}
void Game::eat_snacks(float) {}
void Game::do_scream() {}
void Game::brown_press() {}
void Game::brown_release() {}
