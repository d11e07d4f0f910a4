#pragma once
// A round's life: setting up the store, the play step, its end, and what the aisle stocks.

#include <optional>
#include <set>
#include <string>

#include "base/vec2.h"
#include "content/aisles.h"
#include "content/item_kinds.h"
#include "content/perks.h"
#include "sim/round/outcome.h"
#include "sim/round/store.h"

class Game;
struct ProgressState;
struct ModeState;
struct RoundState;

// The aisle the next round is played in.
void choose_aisle(RoundState& r, Aisle a);
// The round's clocks, outcome and tutorial as a round starts in the aisle chosen.
void reset_round(RoundState& r, float speed, bool tut);

void start_round(Game& g);
// Reserves what a round's frames fill, so that play after its first second allocates nothing.
void make_round_room(Game& g);
void build_store(Game& g);
Item new_item(Game& g, Vec2 p, ItemKind kind, Vec2 face);
void update_play(Game& g, float dt);
// How far above the store's top edge the camera may go: far enough that the top display, the
// toddler and Mum up there come out below the HUD band and the goal chips; 0 when none of them
// is that high.
float camera_top(const Game& g);
float round_len(const ModeState& modes);
void end_round(Game& g, Outcome kind);
bool aisle_open(const ProgressState& progress, const AisleDef& a);
// A daily or party round: perks off, no tutorial, no Dad.
bool fair(const ModeState& modes);
// What the shelves of this aisle hold, the twist included: the kind of a slot, and every kind the
// store stocks, end displays too, listed by name. Set-up draws nothing for either.
ItemKind shelf_kind(const Game& g, int stock, int fi, int si);
std::set<ItemKind, ItemKindByName> stocked_kinds(const Game& g);
// The perk the round plays with: the equipped one, none in a fair round. The saved choice stays put.
std::optional<Perk> perk_in_play(const Game& g);
// The mode of the current round as reports name it: free, tutorial, daily, party, trip or finale.
std::string round_mode(const Game& g);
