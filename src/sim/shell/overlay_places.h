#pragma once
// Where the overlays go: the PA box and the hint bands kept off the toddler and Mum, and a pop's
// look and room as the world view draws it, which the round lays pops out by.

#include <array>

#include "base/rect.h"
#include "base/vec2.h"
#include "sim/round/score_records.h"

class Game;
struct SettingsState;

// A pop's look as the world view draws it, which the round also lays pops out by: its scale
// at an age, its font size, its outlined text's turned box around its baseline centre at a
// scale (corners, and the upright box around them), where that centre is now, and the
// corners of the world box it takes now and while it still swells.
float pop_scale(const SettingsState& settings, float pt);
float pop_font_size(const SettingsState& settings, const Pop& p);
std::array<Vec2, 4> pop_corners(const Game& g, const Pop& p, float sc);
Rect pop_box(const Game& g, const Pop& p, float sc);
Vec2 pop_centre(const Pop& p);
std::array<Vec2, 4> pop_room(const Game& g, const Pop& p);
// Where the PA box and the hints go, in their usual places or moved, how far a hint line at
// y is moved now, and whether a place lies over the toddler or Mum; the round decides, the
// HUD draws them there.
Rect pa_box(const Game& g, bool high);
float hints_drop(const Game& g, bool low);
Rect hints_band(const Game& g, bool low);
Rect how_to_band(const Game& g, bool high);
float hint_shift(const Game& g, float y);
bool covers_someone(const Game& g, const Rect& r);
