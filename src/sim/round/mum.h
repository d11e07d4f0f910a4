#pragma once
// Mum: shopping, looking up, counting, hunting and what she says.

#include <string_view>

#include "base/vec2.h"
#include "content/bust_lines.h"
#include "sim/round/actors.h"

class Game;
struct ModeState;
class Rng;
struct MumWatch;

// Mum as she starts a round: at her first stop, not looking.
void reset_mum(Mum& m);
// Her watch as a round starts: no suspicion, no crimes, a chat arc drawn from rng; a trip keeps
// its strikes from leg to leg.
void reset_watch(MumWatch& w, Rng& rng, bool keep_strikes);

BustReason caught_for(const Game& g);
void update_mum(Game& g, float dt);
// The sight test of a look or hunt step: counts, busts, Deniable! and close calls.
void watch(Game& g, Mum& m, float dt);
void mum_counts(Game& g, Mum& m, Vec2 at);
void mum_trip(Game& g);
// A loud event at p: raises suspicion and draws her attention.
void noise(Game& g, Vec2 p, float amount);
float next_look(Game& g);
float mum_range(const Game& g);
float mum_half(const MumWatch& mum_watch);
Vec2 mum_point(Game& g);
bool innocent(const Game& g);
int max_strikes(const ModeState& modes);
void mum_say(Game& g, std::string_view line);
// A witness reports: tallies last_crime in crimes.
void witnessed(Game& g);
// The steps of Mum's states; mp is where she stood as the step began, s0 the suspicion then.
void mum_browse(Game& g, float dt, Vec2 mp, float s0);
void mum_warn(Game& g, float dt);
void mum_look(Game& g, float dt);
void mum_hunt(Game& g, float dt, Vec2 mp);
void mum_rest(Game& g, float dt);
void mum_looks_up(Game& g, Vec2 mp);
void noodle_escape(Game& g);
void deniable(Game& g, Mum& m);
