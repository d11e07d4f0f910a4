// Movement: held keys, or a virtual stick that starts wherever a finger lands
// on the play screen and trails the finger so a reversal answers at once.
#include <algorithm>
#include <cmath>

#include "main/game.h"
#include "platform/input_event.h"

namespace {
constexpr float DEAD = 14.0f;
constexpr float TRAVEL = 56.0f;
constexpr float CURVE = 0.8f;
constexpr float LEASH = 90.0f;
}  // namespace

Vec2 Game::input_vector() const {
    Vec2 k;
    if (pf.keys) {
        auto held = [this](Key a, Key b) { return pf.keys->held(a) || pf.keys->held(b); };
        if (held(bound("left"), Key::Left)) k.x -= 1.0f;
        if (held(bound("right"), Key::Right)) k.x += 1.0f;
        if (held(bound("up"), Key::Up)) k.y -= 1.0f;
        if (held(bound("down"), Key::Down)) k.y += 1.0f;
    }
    if (k.x != 0.0f || k.y != 0.0f) return k.unit();
    if (const Vec2 p = pad_vector(); p.x != 0.0f || p.y != 0.0f) return p;
    if (joy_idx < 0) return {};
    Vec2 d = joy_p - joy_o;
    float l = d.length();
    if (l < DEAD) return {};
    float m = std::clamp((l - DEAD) / TRAVEL, 0.0f, 1.0f);
    return d / l * std::pow(m, CURVE);
}

void Game::drag_touch(int idx, Vec2 pos) {
    if (idx != joy_idx) return;
    joy_p = pos;
    Vec2 d = joy_p - joy_o;
    if (d.length() > LEASH) joy_o = joy_p - d.unit() * LEASH;
}
