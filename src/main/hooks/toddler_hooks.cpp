// Until items and the toddler land.
#include "content/store_layout.h"
#include "main/game.h"

void Game::knock(Item& it, Vec2, bool) { it.shelf = false; }
void Game::cascade(int) {}
void Game::update_fx(float dt) { age_feedback(dt); }
void Game::update_items(float) {}
void Game::update_clouds(float) {}
bool Game::in_honey(Vec2) const { return false; }
bool Game::in_flour(Vec2) const { return false; }
Slick* Game::slick_at(Vec2) { return nullptr; }
void Game::use_slick(Slick&) {}
void Game::move_toddler(float dt) {
    Vec2 m = input_vector();
    pv = m * 260.0f;
    pp = collide(pp + pv * dt, PLAYER_R, true);
}
void Game::sweep(float) {}
void Game::update_displays() {}
void Game::hold_brown(float) {}
void Game::update_charge(float) {}
void Game::eat_snacks(float) {}
void Game::do_scream() {}
void Game::brown_press() {}
void Game::brown_release() {}
