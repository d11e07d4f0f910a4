#pragma once
// Powers, prizes, boosts and their synergies.

#include <string>

#include "base/vec2.h"
#include "content/powers.h"

class Game;
struct PowerState;

// No prize, power or offer as a round starts; a trip keeps its boosts after its first leg.
void reset_powers(PowerState& p, bool keep_boosts);

void update_powers(Game& g, float dt);
// Called by knock after an item leaves a shelf: a bare section may drop a prize.
void check_section_clear(Game& g, int sec, Vec2 at, Vec2 face);
void drop_prize(Game& g, Vec2 p);
void grant_power(Game& g, Power id);
// Queues a domino topple of a section DOMINO_DELAY from now.
void topple_later(Game& g, int sec);
void offer_boosts(Game& g);
void pick_boost(Game& g, Boost id);
bool has_boost(const PowerState& powers, Boost id);
// Steps of update_powers.
void update_prizes(Game& g, float dt);
void update_dominoes(Game& g, float dt);
void update_magnet(Game& g, float dt);
void update_tornado(Game& g, float dt);
// Pays every synergy the boost just picked completes.
void pay_synergies(Game& g, Boost id);
// What a synergy's stamp says, appended to out.
void append_synergy_headline(std::string& out, const SynergyDef& s);
