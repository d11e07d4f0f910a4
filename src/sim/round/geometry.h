#pragma once
// Geometry of the store: collision, routes, sight lines and cones.

#include <vector>

#include "base/rect.h"
#include "base/vec2.h"
#include "sim/round/actors.h"
#include "sim/round/shopper.h"

class Game;
struct RoundState;

Vec2 collide(const RoundState& round, Vec2 p, float r, bool bounds);
float seg_hit(Vec2 a, Vec2 b, const Rect& r);
bool los(const RoundState& round, Vec2 a, Vec2 b);
bool clear_path(const RoundState& round, Vec2 a, Vec2 b);
std::vector<Vec2> route(const RoundState& round, Vec2 a, Vec2 b);
// The same into out, reusing its room: walkers re-route often.
void route_into(const RoundState& round, Vec2 a, Vec2 b, std::vector<Vec2>& out);
void walk_route(Game& g, Mum& w, float spd, float dt);
void walk_route(Game& g, Shopper& w, float spd, float dt);
void walk_route(Game& g, Mop& w, float spd, float dt);
float lane_clamp(float x);
Vec2 lane_point(Game& g);
Vec2 nearest_exit(Vec2 p);
Vec2 next_spot(Game& g, const Shopper& s);
bool in_cone(Vec2 o, Vec2 dir, float range, float half, Vec2 p);
