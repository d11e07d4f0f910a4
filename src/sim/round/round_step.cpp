/*
 * Advances a round by one frame, sets how long it lasts and brings it to a close. update_play
 * passes the time step through the pause, speed, hitstop and slow-motion gates, hands it to the
 * toddler, items, Mum and shoppers in a fixed order, and moves the camera last. When the clock
 * runs out, end_round starts a countdown in end_t; later frames run only overlays, captions and
 * effects until it is spent and finish_round is called.
 */
#include <algorithm>
#include <cmath>

#include "content/mum_lines.h"
#include "content/overlay_layout.h"
#include "content/pa_lines.h"
#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/round/crowd.h"
#include "sim/round/hazards.h"
#include "sim/round/mess.h"
#include "sim/round/mum.h"
#include "sim/round/powerups.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/shell/sound.h"
#include "sim/shell/shell.h"
#include "sim/shell/input.h"

float round_len(const ModeState& modes) {
    if (modes.finale) return FINALE_LEN;
    if (!modes.run.empty()) return TRIP_LEG_LEN;
    return ROUND_LEN;
}

void update_play(Game& g, float dt) {
    update_overlays(g, dt);
    age_captions(g.score, dt);
    if (!g.powers.picking.empty()) return;
    dt *= g.round.speed;
    // The frame that uses up the hitstop is skipped too: 0.05 at steps of 0.016 holds the world
    // for four frames.
    if (g.score.hitstop > 0.0f) {
        g.score.hitstop -= dt;
        return;
    }
    // The timer is charged the full step while the world gets 0.3 of it, so one second of slow
    // motion moves play and the round clock on by 0.3 seconds.
    if (g.score.slowmo > 0.0f) {
        g.score.slowmo -= dt;
        dt *= 0.3f;
    }
    update_fx(g, dt);
    if (g.round.end_t > 0.0f) {
        g.round.end_t -= dt;
        if (g.round.end_t <= 0.0f) finish_round(g);
        return;
    }
    g.round.elapsed += dt;
    if (g.round.elapsed >= round_len(g.modes)) {
        end_round(g, Outcome::Checkout);
        return;
    }
    update_list(g, dt);

    auto down = [dt](float& v) { v = std::max(0.0f, v - dt); };
    down(g.toddler.scream_cd);
    down(g.toddler.scream_t);
    down(g.toddler.guilty_t);
    down(g.toddler.sugar_t);
    down(g.toddler.chew_t);
    down(g.toddler.stomp_t);
    g.mess.land_cd -= dt;
    g.toddler.sweep_cd -= dt;
    g.score.combo_t -= dt;
    if (g.score.combo_t <= 0.0f) g.score.combo = 0;

    g.score.pa_idle -= dt;
    if (g.score.pa_idle <= 0.0f) {
        g.score.pa_idle = static_cast<float>(g.rng.range(22.0, 32.0));
        pa_say(g, PA_IDLE[g.rng.pick_index(PA_IDLE.size())]);
    }

    move_toddler(g, dt);
    sweep(g, dt);
    update_charge(g, g.toddler.last_move, dt);
    update_displays(g);
    hold_brown(g, dt);

    // Pending falls: a topple or cascade drops its items one after another.
    for (std::size_t i = 0; i < g.round.items.size(); ++i) {
        // A negative pend means no fall is waiting. One set to 0.1 falls on the seventh step of
        // 0.016, when it first drops below zero.
        if (g.round.items[i].pend < 0.0f) continue;
        g.round.items[i].pend -= dt;
        if (g.round.items[i].pend < 0.0f) knock(g, g.round.items[i], g.toddler.pv * 0.5f, true);
    }

    update_items(g, dt);
    eat_snacks(g);
    update_mum(g, dt);
    for (std::size_t i = 0; i < g.crowd.shoppers.size(); ++i) update_shopper(g, g.crowd.shoppers[i], dt);

    // A leaving shopper's job goes back in the queue before the record is handed on. spend_walker
    // must leave state at Gone, as the erase below goes by it.
    for (Shopper& s : g.crowd.shoppers) {
        if (s.state != ShopperState::Gone) continue;
        if (s.job >= 0) g.crowd.restock_q.push_back(s.job);
        spend_walker(g, s);
    }
    std::erase_if(g.crowd.shoppers, [](const Shopper& s) { return s.state == ShopperState::Gone; });

    g.round.spawn_t -= dt;
    // Starts at 2 and gains one per 22 seconds up to 7, reached at 110; a sale adds 3 on top of
    // that limit, giving 5 to 10.
    int cap = std::min(7, 2 + static_cast<int>(g.round.elapsed / 22.0f)) + (g.modes.twist == Twist::Sale ? 3 : 0);
    if (g.round.spawn_t <= 0.0f) {
        g.round.spawn_t = static_cast<float>(g.rng.range(3.0, 6.0));
        if (g.modes.twist == Twist::Sale) g.round.spawn_t *= 0.5f;
        if (static_cast<int>(g.crowd.shoppers.size()) < cap) spawn_shopper(g);
    }

    update_restock(g, dt);
    update_mop(g, dt);
    update_clouds(g);
    update_aisle(g, dt);
    update_powers(g, dt);
    update_dad(g, dt);

    float target = std::clamp(g.toddler.pp.y + 0.35f * g.toddler.pv.y - (HUD_H + (g.shell.vh - HUD_H) * 0.45f),
                              camera_top(g), std::max(0.0f, WORLD_H - g.shell.vh));
    // The exponential keeps the easing's pace the same at different frame rates: a step of 1/60
    // closes about 9.5 percent of the gap.
    g.round.cam_y += (target - g.round.cam_y) * (1.0f - std::exp(-6.0f * dt));
    // Within a world's height either way, whatever the step and the view were.
    g.round.cam_y = std::clamp(g.round.cam_y, -WORLD_H, WORLD_H);
}

// The result is never above zero, which keeps it within the upper bound of update_play's clamp,
// itself at least zero.
float camera_top(const Game& g) {
    float top = g.toddler.pp.y + TODDLER_BODY.y;
    top = std::min(top, g.mum.p.y + MUM_BODY.y);
    top = std::min(top, g.mum.p.y + g.mum.cart.y * 46.0f + 8.0f + CART_BODY.y);
    // The top display, the one the round's first display is.
    if (!g.round.displays.empty()) top = std::min(top, g.round.displays.front().r.y);
    return std::min(0.0f, top - CHIPS_BOTTOM - TOP_CLEAR);
}

// The first ending stands: calls made during the countdown change nothing.
void end_round(Game& g, Outcome kind) {
    if (g.round.end_t > 0.0f) return;
    g.round.outcome = kind;
    g.round.end_t = END_COUNTDOWN;
    let_go_of_stick(g.input);
    g.toddler.brown_hold = -1.0f;
    // end_t runs down on the slowed step, so slow motion left on would stretch the countdown.
    g.score.slowmo = 0.0f;
    if (kind == Outcome::Checkout && g.score.stats.get(Stat::Tattles) == 0) goal_event(g, GoalEvent::NoWitness);
    if (kind == Outcome::Busted) {
        g.mum.state = MumState::Hunt;
        g.mum.dir = (g.toddler.pp - g.mum.p).unit();
        mum_say(g, BUSTED[g.rng.pick_index(BUSTED.size())]);
        play(g, Sound::Caught);
        set_shake(g.shell, 22.0f);
        buzz(g, 400);
    } else {
        play(g, Sound::Checkout);
    }
}
