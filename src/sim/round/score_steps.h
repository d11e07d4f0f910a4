#pragma once
// Scoring: chaos, combos, goals, announcements and the feedback that floats over the world.

#include <optional>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/vec2.h"
#include "content/caption_ids.h"
#include "content/goals.h"
#include "content/item_kinds.h"
#include "sim/round/score_records.h"

class Game;
class Rng;
struct ScoreState;

// Chaos, combos, the PA, stamps and every floating text as a round starts; draws the PA's first
// wait from rng. The goals and the round's counters are set up apart.
void reset_score(ScoreState& s, Rng& rng);

void place_messages(Game& g);
void spend_stamp(ScoreState& score, Stamp& s);
void spend_pop(ScoreState& score, Pop& q);
// Inside the walls and above every other pop showing that it would cover.
void place_pop(Game& g, Pop& q);
void add_chaos(Game& g, float x, bool deniable = true);
float mult(const ScoreState& score);
float combo_window(const Game& g);
float recent_chaos(const Game& g);
// Steps of a knock, after the combo went up: a tier may open a boost offer
// (before the item scores), and every tenth knock is cheered (after).
void combo_tier(Game& g);
void combo_cheer(Game& g);
void pick_goals(Game& g);
std::vector<GoalDef> fresh_first(Game& g, const std::vector<GoalDef>& list);
void goal_event(Game& g, GoalEvent ev, int n = 1);
// The event as it happened to an item of that kind (Eat and lolly); with none it counts for the goals that name none.
void goal_event(Game& g, GoalEvent ev, std::optional<ItemKind> kind, int n = 1);
void update_overlays(Game& g, float dt);
void update_list(Game& g, float dt);
void pa_say(Game& g, std::string_view s, bool force = false);
void pop(Game& g, Vec2 p, std::string_view s, Color col, int size, PopTag tag = PopTag::None);
void burst(Game& g, Vec2 p, Color col, int n, float spd);
// Returns the queued stamp, for texts that are put together.
Stamp& big_stamp(Game& g, std::string_view s, std::string_view sub, Color col, int star_n = 0);
// Pops and particles age, move and expire; part of the effects step.
void age_feedback(Game& g, float dt);
void caption_sound(Game& g, CaptionId id, Vec2 at, float life = 0.0f);
void age_captions(ScoreState& score, float dt);
// Where a section's stock stands, on average: where its crash is heard.
Vec2 section_middle(const Game& g, int sec);
