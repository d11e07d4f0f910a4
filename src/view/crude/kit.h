#pragma once
// The drawing kit: wobbly, ink-outlined primitives on any canvas. Offsets depend only on the
// point index, the caller's salt and the shared `boil` counter, so a shape stays put while
// `boil` holds and every outline jumps together when it ticks.
#include <initializer_list>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/rect.h"
#include "base/vec2.h"
#include "content/palette.h"
#include "base/boil.h"

class Canvas;

namespace crude {
// Works out ahead a share of the wobble values the next tick will ask for, so the frame where
// `boil` ticks costs no more than the others. Called once a drawn frame.
void boil_ahead();

using Pts = std::vector<Vec2>;

// X at alpha a.
constexpr Color at(Color x, float a) { return {x.r, x.g, x.b, a}; }
// X mixed w toward Y, alpha included.
constexpr Color mix(Color x, float w, Color y) {
    return {x.r + (y.r - x.r) * w, x.g + (y.g - x.g) * w, x.b + (y.b - x.b) * w, x.a + (y.a - x.a) * w};
}
// X darkened by w: colour scaled by 1 - w, alpha kept.
constexpr Color darken(Color x, float w) { return {x.r * (1 - w), x.g * (1 - w), x.b * (1 - w), x.a}; }

// Hash in [0, 1) of a point index and a salt under the current boil, in double precision.
float rnd(int i, int salt);
Pts wob(const Pts& pts, float amp, int salt);
// Ellipse outline: 8 to 28 points, the first right of the centre, running clockwise.
Pts ring(Vec2 c, float rx, float ry);
// The same into reused buffers, so a frame allocates nothing: the result stays valid only
// until the next call of the same function.
void wob_into(const Vec2* p, int n, float amp, int salt, Pts& out);
const Pts& wobbled(const Vec2* p, int n, float amp, int salt);
void ring_into(Vec2 c, float rx, float ry, Pts& out);
const Pts& ring_pts(Vec2 c, float rx, float ry);
// The points in one of a few reused buffers: pass them on or copy them, don't keep the reference.
const Pts& pts(std::initializer_list<Vec2> list);

void shape(Canvas& cv, const Pts& p, Color fill, float lw = 4.0f, float amp = 1.5f, int salt = 0);
void shape(Canvas& cv, const Vec2* p, int n, Color fill, float lw, float amp, int salt);
void blob(Canvas& cv, Vec2 c, float r, Color fill, float lw = 4.0f, int salt = 0);
void oval(Canvas& cv, Vec2 c, float rx, float ry, Color fill, float lw = 4.0f, int salt = 0);
void box(Canvas& cv, Rect r, Color fill, float lw = 4.0f, int salt = 0);
void tri(Canvas& cv, Vec2 a, Vec2 b, Vec2 c, Color fill, float lw = 4.0f, int salt = 0);
// Wobbly open stroke in one colour, no outline of its own.
void line(Canvas& cv, const Pts& p, float width = 4.0f, Color col = INK, int salt = 0);
// Capsule with a 3-unit ink border.
void rod(Canvas& cv, Vec2 a, Vec2 b, float width, Color col, int salt = 0);
void eye(Canvas& cv, Vec2 c, float r, Vec2 look = {}, int salt = 0);
// Smile for curve > 0, frown for curve < 0.
void mouth(Canvas& cv, Vec2 c, float w, float curve, int salt = 0);
// Outlined text at the baseline's left end; with width > 0 centred in [pos.x, pos.x + width].
inline constexpr float TEXT_OUTLINE = 7.0f;
void text(Canvas& cv, Vec2 pos, const std::string& s, float size, Color col = WHITE, float width = -1.0f,
          float outline = TEXT_OUTLINE);
// Soft ground ellipse at the current origin.
void shadow(Canvas& cv, float rx);

}  // namespace crude
