#pragma once
// The aisles' own features, a step each.

#include "base/rect.h"

class Game;
struct RoundState;
class Rng;
struct HazardState;

// The mister and the cashier at rest; with fog (Frozen Foods) the freezer's fog drawn from rng.
void reset_hazards(HazardState& h, Rng& rng, bool fog);

void update_aisle(Game& g, float dt);
// The toddler is hiding at a wall freezer: Mum and Dad cannot see it.
bool in_freezer(const Game& g);
// The zone the mister's current spray covers.
Rect mist_zone(const HazardState& hazards);
// Steps of update_aisle, one per hazard.
void update_fog(Game& g, float dt);
void update_freezer_hide(Game& g);
void update_mist(Game& g, float dt);
void update_belt(RoundState& round, float dt);
void update_cashier(Game& g, float dt);
// The cashier's own sight: her cone down the belt, blocked by shelves.
bool cashier_sees(const Game& g);
