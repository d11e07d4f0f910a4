// Until geometry lands: nothing blocks anything.
#include "main/game.h"

// Treats the store as open floor: a wanted position comes back unchanged, sight and paths are
// clear, a route is its end point alone, and lane, exit and spot queries give fixed points
// whatever is asked.
Vec2 Game::collide(Vec2 p, float, bool) const { return p; }
float Game::seg_hit(Vec2, Vec2, const Rect&) { return -1.0f; }
bool Game::los(Vec2, Vec2) const { return true; }
bool Game::clear_path(Vec2, Vec2) const { return true; }
std::vector<Vec2> Game::route(Vec2, Vec2 b) const { return {b}; }
void Game::walk_route(Mum&, float, float) {}
void Game::walk_route(Shopper&, float, float) {}
void Game::walk_route(Mop&, float, float) {}
float Game::lane_clamp(float x) { return x; }
Vec2 Game::lane_point() { return {185, 1000}; }
Vec2 Game::nearest_exit(Vec2) { return {-40, 150}; }
Vec2 Game::next_spot(const Shopper&) { return {185, 1000}; }
bool Game::in_cone(Vec2, Vec2, float, float, Vec2) { return false; }
