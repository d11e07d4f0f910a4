#pragma once
// Items once loose, and the mess they make.

#include "base/vec2.h"
#include "sim/round/mess_records.h"
#include "sim/round/store.h"

class Game;
struct MessState;

// A clean floor and nothing wrecked.
void reset_mess(MessState& m);

// Knocks a standing item loose; push is a velocity added in part, quiet
// skips the floating text, shake and vibration.
void knock(Game& g, Item& it, Vec2 push, bool quiet = false);
void update_items(Game& g, float dt);
// Steps of update_items: a hard landing, a fast item hitting someone, a breaking item.
void land(Game& g, Item& it);
void bowl(Game& g, Item& it);
void splat(Game& g, Item& it);
void cascade(Game& g, int display_index);
void update_clouds(Game& g);
void update_fx(Game& g, float dt);
bool in_honey(const MessState& mess, Vec2 p);
bool in_flour(const MessState& mess, Vec2 p);
// The slippery spill under p, or nullptr.
Slick* slick_at(Game& g, Vec2 p);
void use_slick(Game& g, Slick& sl);
