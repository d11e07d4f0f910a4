#pragma once
// Shoppers, staff, the mop-bot and Dad: how they walk, notice, tattle and restock.

#include <string_view>

#include "base/vec2.h"
#include "content/shopper_types.h"
#include "sim/round/shopper.h"

class Game;
struct RoundState;
struct CrowdState;

// No one in the aisle yet, no restock due, the mop-bot parked and Dad away.
void reset_crowd(CrowdState& c);

// A fresh walker record, with the room of one gone before when there is one.
Shopper new_walker(Game& g);
void spend_walker(Game& g, Shopper& s);
void spawn_shopper(Game& g);
const ShopperType& pick_shopper_type(Game& g);
void update_shopper(Game& g, Shopper& s, float dt);
void tyler_hunt(Game& g, Shopper& s, float dt);
// pts is the base chaos: 40 for a spill, 60 for a flying item.
void trip(Game& g, Shopper& s, float pts);
bool sees(const Game& g, const Shopper& s, Vec2 p);
void say(Shopper& s, std::string_view line);
// Pieces of update_shopper.
void grandma_gift(Game& g, Shopper& s, float dt);
void shopper_walked(Game& g, Shopper& s);
void shopper_browse(Game& g, Shopper& s, float dt);
void shopper_film(Game& g, Shopper& s, float dt);
void shopper_tattle(Game& g, Shopper& s, float spd, float dt);
void shopper_notice(Game& g, Shopper& s, float dt);
void update_restock(Game& g, float dt);
void update_mop(Game& g, float dt);
// Sends one member of staff in from the exit nearest the section.
void send_gary(Game& g, int section);
Vec2 restock_spot(const RoundState& round, int section);
// Rebuilds an emptied section from its stocking plan.
void refill(Game& g, int section);
void update_dad(Game& g, float dt);
