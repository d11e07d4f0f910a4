// Until the rest of the toddler lands.
#include "content/store_layout.h"
#include "main/game.h"

// Steps the toddler from the input vector: velocity is input times 260, and collide has the last
// word on the position.
void Game::move_toddler(float dt) {
    Vec2 m = input_vector();
    last_move = m;
    Vec2 old = pp;
    pv = m * 260.0f;
    pp = collide(pp + pv * dt, PLAYER_R, true);
    // Measured from the distance covered after collide, not from pv; the floor under dt prevents a
    // division by zero.
    pspeed = dist(pp, old) / (dt > 0.0001f ? dt : 0.0001f);
}
void Game::hold_brown(float) {}
void Game::update_charge(Vec2, float) {}
int Game::push_section(Vec2) const { return -1; }
float Game::charge_len() const { return 0.9f; }
void Game::topple(int, bool) {}
void Game::eat_snacks() {}
void Game::do_scream() {}
float Game::scream_r() const { return 250.0f; }
float Game::scream_cd_len() const { return 6.0f; }
void Game::brown_press() {}
void Game::brown_release() {}
void Game::do_brown(float) {}
