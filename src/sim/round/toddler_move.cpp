// The toddler runs: speed factors, grip, ice, the checkout belt and its scanner.
#include <algorithm>
#include <cmath>

#include "content/aisle_rules.h"
#include "content/palette.h"
#include "content/store_layout.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "sim/game.h"
#include "sim/round/geometry.h"
#include "sim/round/mess.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/shell/input.h"
#include "sim/shell/sound.h"

namespace {
// Moves the toddler one time step: the input gives a target velocity, pv eases towards it at a
// rate set by the floor, and collide() turns the step into the new position. toddler_speed also
// runs down two clocks while it works out the target speed, so a second call in the same step
// would shorten both effects. Goal events, the checkout scanner and the sugar trail hang off the
// same step.
constexpr float GRIP = 12.0f;
constexpr float ICE_GRIP = 3.2f;
constexpr float WET_GRIP = 3.6f;
constexpr float SKATE_SPEED = 110.0f;

// Hue, saturation and value to a colour.
Color hsv(float h, float s, float v) {
    // i picks one of six hue sectors and f is the place within it. Hue 0.5 gives i 3 and f 0, so q
    // equals v and the result is {p, v, v}, a cyan. Hue 1 gives i 6, which % 6 wraps back to red.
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
    // acc is not reset, so part seconds carry over between calls: 0.98 plus 0.03 passes 1 and
    // returns true. A dt that spans several seconds still counts once.
    float before = std::floor(acc);
    acc += dt;
    return std::floor(acc) > before;
}
}  // namespace

float toddler_speed(Game& g, float dt) {
    float speed = PLAYER_SPEED;
    if (g.toddler.sugar_t > 0.0f) speed *= 1.45f;
    if (in_honey(g.mess, g.toddler.pp)) speed *= 0.5f;
    // The slowdown is applied before the clock runs down, so a step that begins with time left is
    // slowed in full.
    if (g.toddler.gag_self > 0.0f) {
        speed *= 0.55f;
        g.toddler.gag_self = std::max(0.0f, g.toddler.gag_self - dt);
    }
    // The resting value is -1, so a hold of 0 already slows.
    if (g.toddler.brown_hold >= 0.0f) speed *= 0.5f;
    if (g.toddler.brainfreeze_t > 0.0f) {
        speed *= 0.4f;
        g.toddler.brainfreeze_t = std::max(0.0f, g.toddler.brainfreeze_t - dt);
    }
    if (g.powers.power == Power::Zoomies) speed *= 1.6f;
    if (g.round.aisle == Aisle::Frozen) speed *= 1.1f;
    return speed;
}

void move_toddler(Game& g, float dt) {
    Vec2 move = input_vector(g);
    // A timeout drops the input but not the rest of the step: the toddler still slides to a halt
    // and the belt still carries it.
    if (g.mum_watch.timeout_t > 0.0f) {
        g.mum_watch.timeout_t -= dt;
        move = {};
    }
    g.toddler.last_move = move;
    const float speed = toddler_speed(g, dt);
    const bool ice = g.round.aisle == Aisle::Frozen;
    float grip = ice ? ICE_GRIP : GRIP;
    // The lower grip wins, so the wet twist brings 12 down to 3.6 but leaves ice at 3.2.
    if (g.modes.twist == Twist::Wet) grip = std::min(grip, WET_GRIP);

    // tick_second stands last so that skate_acc grows only while the toddler glides fast over ice
    // without steering.
    if (ice && move.length() < 0.2f && g.toddler.pv.length() > SKATE_SPEED && tick_second(g.toddler.skate_acc, dt))
        goal_event(g, GoalEvent::Skate);
    // The exponential keeps the easing independent of frame rate and free of overshoot. At dt 1/60
    // a grip of 12 closes about 18% of the gap, ice about 5%.
    g.toddler.pv += (move * speed - g.toddler.pv) * (1.0f - std::exp(-grip * dt));

    Vec2 carry;
    const bool on_belt = g.round.aisle == Aisle::Checkout && BELT.contains(g.toddler.pp);
    if (on_belt) {
        // The belt's push stays out of pv, so it ends as soon as the toddler is off the belt.
        carry = {0.0f, -BELT_SPEED};
        if (tick_second(g.toddler.belt_acc, dt)) goal_event(g, GoalEvent::Belt);
    }
    const Vec2 old = g.toddler.pp;
    g.toddler.pp = collide(g.round, g.toddler.pp + (g.toddler.pv + carry) * dt, PLAYER_R, true);
    // Only a step that crosses SCAN_Y towards smaller y scans, and scan_cd keeps a toddler dancing
    // on the line from scoring each time.
    if (on_belt && old.y >= SCAN_Y && g.toddler.pp.y < SCAN_Y && g.toddler.scan_cd <= 0.0f) {
        g.toddler.scan_cd = SCAN_CD;
        pop(g, g.toddler.pp - Vec2{0, 150}, g.rng.pick(SCAN), GREEN, 34, PopTag::Scan);
        play(g, Sound::Blip, 1.6f);
        caption_sound(g, CaptionId::Scanner, g.toddler.pp);
        add_chaos(g, SCAN_CHAOS, false);
        goal_event(g, GoalEvent::Scan);
    }

    // Measured from the distance really covered, so a toddler pressed against a wall reads near 0
    // whatever pv says. The floor on dt avoids dividing by zero.
    g.toddler.pspeed = dist(g.toddler.pp, old) / std::max(dt, 0.0001f);
    const float v = g.toddler.pv.length();
    if (v > 20.0f) {
        g.toddler.walk_ph += dt * v * 0.06f;
        // Below 10 sideways the old facing stays, so it does not flicker on a nearly vertical run.
        if (std::abs(g.toddler.pv.x) > 10.0f) g.toddler.pface = g.toddler.pv.x > 0.0f ? 1.0f : -1.0f;
    }
    if (g.toddler.sugar_t > 0.0f && g.toddler.pspeed > 60.0f && g.rng.real() < 0.6) {
        Particle q;
        q.p = g.toddler.pp + Vec2{static_cast<float>(g.rng.range(-10.0, 10.0)), -20.0f};
        q.col = hsv(std::fmod(2.0f * g.shell.t, 1.0f), 0.7f, 1.0f);
        q.life = 0.5f;
        q.r = 7.0f;
        g.score.parts.push_back(q);
    }
}
