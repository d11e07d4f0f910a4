// Movement: held keys, or a virtual stick that starts wherever a finger lands
// on the play screen and trails the finger so a reversal answers at once.
#include <algorithm>
#include <cmath>

#include "sim/game.h"
#include "sim/shell/input.h"
#include "ports/input_event.h"

namespace {
constexpr float DEAD = 14.0f;
constexpr float TRAVEL = 56.0f;
constexpr float CURVE = 0.8f;
constexpr float LEASH = 90.0f;
}  // namespace

unsigned held_moves(const Game& g) {
    if (!g.pf.keys) return 0;
    // The arrows always move, whatever else the directions are on.
    constexpr Key ARROWS[] = {Key::Left, Key::Right, Key::Up, Key::Down};
    constexpr Control DIRECTIONS[] = {Control::Left, Control::Right, Control::Up, Control::Down};
    unsigned bits = 0;
    for (unsigned i = 0; i < 4; ++i)
        if (g.pf.keys->held(bound(g.input, DIRECTIONS[i])) || g.pf.keys->held(ARROWS[i])) bits |= 1u << i;
    return bits;
}

Vec2 input_vector(const Game& g) {
    Vec2 k;
    const unsigned held = held_moves(g);
    if (held & 1u) k.x -= 1.0f;
    if (held & 2u) k.x += 1.0f;
    if (held & 4u) k.y -= 1.0f;
    if (held & 8u) k.y += 1.0f;
    if (k.x != 0.0f || k.y != 0.0f) return k.unit();
    if (const Vec2 p = pad_vector(g.input); p.x != 0.0f || p.y != 0.0f) return p;
    if (g.input.joy_idx < 0) return {};
    Vec2 d = g.input.joy_p - g.input.joy_o;
    float l = d.length();
    if (l < DEAD) return {};
    float m = std::clamp((l - DEAD) / TRAVEL, 0.0f, 1.0f);
    return d / l * std::pow(m, CURVE);
}

void drag_touch(Game& g, int idx, Vec2 pos) {
    if (idx != g.input.joy_idx) return;
    g.input.joy_p = pos;
    Vec2 d = g.input.joy_p - g.input.joy_o;
    if (d.length() > LEASH) g.input.joy_o = g.input.joy_p - d.unit() * LEASH;
}
