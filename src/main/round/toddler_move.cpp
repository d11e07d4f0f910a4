// The toddler runs: speed factors, grip, ice, the checkout belt and its scanner.
#include <algorithm>
#include <cmath>

#include "content/aisle_rules.h"
#include "content/palette.h"
#include "content/store_layout.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "main/game.h"

namespace {
// Moves the toddler by one time step: input becomes a wished velocity, grip decides how quickly pv
// follows it, and collide() settles the place. The belt, its scanner, the walking phase and the
// sugar trail then work from the old and new positions.
constexpr float GRIP = 12.0f;
constexpr float ICE_GRIP = 3.2f;
constexpr float WET_GRIP = 3.6f;
constexpr float SKATE_SPEED = 110.0f;

// Hue, saturation and value to a colour.
Color hsv(float h, float s, float v) {
    // With h 0.5, s 0.7 and v 1, i is 3 and f is 0, which gives (0.3, 1, 1), a pale cyan.
    float i = std::floor(h * 6.0f);
    float f = h * 6.0f - i;
    float p = v * (1.0f - s), q = v * (1.0f - f * s), t = v * (1.0f - (1.0f - f) * s);
    switch (static_cast<int>(i) % 6) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

// Adds dt to acc and says whether a whole second was passed on the way.
bool tick_second(float& acc, float dt) {
    float before = std::floor(acc);
    acc += dt;
    return std::floor(acc) > before;
}
}  // namespace

// The factors multiply, so sugar and Zoomies together give 1.45 * 1.6 = 2.32. Call it once per
// step, as it also runs down gag_self and brainfreeze_t.
float Game::toddler_speed(float dt) {
    float speed = PLAYER_SPEED;
    if (sugar_t > 0.0f) speed *= 1.45f;
    if (in_honey(pp)) speed *= 0.5f;
    if (gag_self > 0.0f) {
        speed *= 0.55f;
        gag_self = std::max(0.0f, gag_self - dt);
    }
    if (brown_hold >= 0.0f) speed *= 0.5f;
    if (brainfreeze_t > 0.0f) {
        speed *= 0.4f;
        brainfreeze_t = std::max(0.0f, brainfreeze_t - dt);
    }
    if (power == Power::Zoomies) speed *= 1.6f;
    if (aisle == Aisle::Frozen) speed *= 1.1f;
    return speed;
}

void Game::move_toddler(float dt) {
    Vec2 move = input_vector();
    if (timeout_t > 0.0f) {
        timeout_t -= dt;
        // Only the wish is cleared; pv still fades through grip, so a timeout on ice ends in a
        // slide.
        move = {};
    }
    last_move = move;
    const float speed = toddler_speed(dt);
    const bool ice = aisle == Aisle::Frozen;
    float grip = ice ? ICE_GRIP : GRIP;
    if (twist == Twist::Wet) grip = std::min(grip, WET_GRIP);

    // tick_second() comes last so that skate_acc grows only while gliding; separate glides add up.
    if (ice && move.length() < 0.2f && pv.length() > SKATE_SPEED && tick_second(skate_acc, dt))
        goal_event(GoalEvent::Skate);
    // The exponential keeps the feel alike at different frame rates. At 60 steps a second GRIP
    // closes about 18 percent of the gap per step, ICE_GRIP about 5.
    pv += (move * speed - pv) * (1.0f - std::exp(-grip * dt));

    Vec2 carry;
    const bool on_belt = aisle == Aisle::Checkout && BELT.contains(pp);
    if (on_belt) {
        carry = {0.0f, -BELT_SPEED};
        if (tick_second(belt_acc, dt)) goal_event(GoalEvent::Belt);
    }
    const Vec2 old = pp;
    // The belt's carry stays out of pv, so it neither builds up nor lingers after stepping off.
    pp = collide(pp + (pv + carry) * dt, PLAYER_R, true);
    if (on_belt && old.y >= SCAN_Y && pp.y < SCAN_Y && scan_cd <= 0.0f) {
        scan_cd = SCAN_CD;
        pop(pp - Vec2{0, 150}, rng.pick(SCAN), GREEN, 34, "scan");
        play("blip", 1.6f);
        caption_sound("scanner", pp);
        add_chaos(SCAN_CHAOS, false);
        goal_event(GoalEvent::Scan);
    }

    // Measured from the real move, so running against a wall counts as slow; the floor on dt
    // prevents a division by zero.
    pspeed = dist(pp, old) / std::max(dt, 0.0001f);
    const float v = pv.length();
    if (v > 20.0f) {
        walk_ph += dt * v * 0.06f;
        if (std::abs(pv.x) > 10.0f) pface = pv.x > 0.0f ? 1.0f : -1.0f;
    }
    if (sugar_t > 0.0f && pspeed > 60.0f && rng.real() < 0.6) {
        Particle q;
        q.p = pp + Vec2{static_cast<float>(rng.range(-10.0, 10.0)), -20.0f};
        q.col = hsv(std::fmod(2.0f * t, 1.0f), 0.7f, 1.0f);
        q.life = 0.5f;
        q.r = 7.0f;
        parts.push_back(q);
    }
}
