// Where overlays go, worked out by the round as it updates: the PA box and hint bands kept off
// the toddler and Mum, and the room each pop takes while it shows.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/overlay_layout.h"
#include "content/pop_sizes.h"
#include "sim/game.h"
#include "sim/shell/overlay_places.h"
#include "ports/canvas.h"

namespace {
bool meets(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}
}  // namespace

Rect pa_box(const Game& g, bool high) {
    const float h = g.settings.big_text ? PA_H_BIG : PA_H;
    const float low = g.shell.vh - (g.settings.big_text ? PA_LOW_UP_BIG : PA_LOW_UP);
    // A short view has no second place under the chips.
    return {16, high && PA_HIGH_Y + h < low ? PA_HIGH_Y : low, g.shell.vw - 32, h};
}

float hints_drop(const Game& g, bool low) {
    const float pa_low = g.shell.vh - (g.settings.big_text ? PA_LOW_UP_BIG : PA_LOW_UP);
    const float down = pa_low - HINTS_GAP - HINTS_BOTTOM;
    if (low && down >= HINTS_BOTTOM - HINTS_TOP) return down;
    const Rect pa = pa_box(g, true);
    return g.score.pa_high && pa.y < pa_low ? pa.bottom() + HINTS_GAP - HINTS_TOP : 0.0f;
}

Rect hints_band(const Game& g, bool low) {
    return {0, HINTS_TOP + hints_drop(g, low), g.shell.vw, HINTS_BOTTOM - HINTS_TOP};
}

Rect how_to_band(const Game& g, bool high) {
    const float line = high ? FIRST_HINT_Y + hints_drop(g, false) : g.shell.vh - HOW_TO_LINE_UP;
    return {0, line - HOW_TO_ABOVE, g.shell.vw, HOW_TO_ABOVE + HOW_TO_BELOW};
}

float hint_shift(const Game& g, float y) {
    // The high lines move as a band; the low how-to line moves into the high band's first line.
    if (y < g.shell.vh / 2) return hints_drop(g, g.score.hints_low);
    return g.score.how_to_high ? FIRST_HINT_Y + hints_drop(g, false) - y : 0.0f;
}

bool covers_someone(const Game& g, const Rect& r) {
    const Vec2 off{(g.shell.vw - WORLD_W) / 2.0f, -g.round.cam_y};
    auto at_spot = [&](const Rect& body, Vec2 p) {
        return Rect{off.x + p.x + body.x, off.y + p.y + body.y, body.w, body.h};
    };
    const Rect bodies[3] = {at_spot(TODDLER_BODY, g.toddler.pp), at_spot(MUM_BODY, g.mum.p),
                            at_spot(CART_BODY, g.mum.p + g.mum.cart * 46.0f + Vec2{0, 8})};
    for (const Rect& b : bodies)
        if (meets(r, b)) return true;
    return false;
}

float pop_scale(const SettingsState& settings, float pt) {
    // Pops up past full size, then settles.
    if (settings.calm_on) return 1.0f;
    if (pt < POP_PEAK_T) return 0.2f + (POP_PEAK_SCALE - 0.2f) * (pt / POP_PEAK_T);
    if (pt < POP_SETTLE_T) return POP_PEAK_SCALE - (POP_PEAK_SCALE - 1.0f) * ((pt - POP_PEAK_T) / (POP_SETTLE_T - POP_PEAK_T));
    return 1.0f;
}

float pop_font_size(const SettingsState& settings, const Pop& p) {
    return settings.big_text ? std::floor(static_cast<float>(p.size) * BIG_POP) : static_cast<float>(p.size);
}

std::array<Vec2, 4> pop_corners(const Game& g, const Pop& p, float sc) {
    // The turned box of the outlined text around its baseline centre, measured in the font it
    // is drawn in.
    const float size = pop_font_size(g.settings, p);
    const float w = g.pf.canvas ? g.pf.canvas->measure(p.s, size) : 0.0f;
    const float hw = (w / 2 + POP_OUTLINE) * sc;
    const float up = (0.8f * size + POP_OUTLINE) * sc, down = (0.3f * size + POP_OUTLINE) * sc;
    const float cs = std::cos(p.rot), sn = std::sin(p.rot);
    std::array<Vec2, 4> k = {Vec2{-hw, -up}, Vec2{hw, -up}, Vec2{hw, down}, Vec2{-hw, down}};
    for (Vec2& q : k) q = {q.x * cs - q.y * sn, q.x * sn + q.y * cs};
    return k;
}

Rect pop_box(const Game& g, const Pop& p, float sc) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (Vec2 q : pop_corners(g, p, sc))
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 pop_centre(const Pop& p) { return p.p + p.shift + Vec2{0, -POP_RISE * p.t}; }

std::array<Vec2, 4> pop_room(const Game& g, const Pop& p) {
    // It only shrinks once past the top of its swell, so this room holds it for the rest of its life.
    std::array<Vec2, 4> k =
        pop_corners(g, p, p.t < POP_PEAK_T ? pop_scale(g.settings, POP_PEAK_T) : pop_scale(g.settings, p.t));
    const Vec2 c = pop_centre(p);
    for (Vec2& q : k) q += c;
    return k;
}
