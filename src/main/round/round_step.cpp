/*
 * Advances a running round by one time step and brings it to its end. update_play first handles
 * what can stop or slow the step (an open pick, hit-stop, slow motion, the closing countdown),
 * then moves the toddler, the items, Mum and the shoppers, and last runs restocking, powers and
 * the camera. end_round only starts the countdown in end_t; later steps run it down and then call
 * finish_round.
 */
#include <algorithm>
#include <cmath>

#include "content/store_layout.h"
#include "content/pa_lines.h"
#include "content/mum_lines.h"
#include "main/game.h"

float Game::round_len() const {
    // A finale is a trip leg too, so it has to be tested first.
    if (finale) return FINALE_LEN;
    if (!run.empty()) return TRIP_LEG_LEN;
    return ROUND_LEN;
}

void Game::update_play(float dt) {
    update_overlays(dt);
    age_captions(dt);
    if (!picking.empty()) return;
    if (hitstop > 0.0f) {
        hitstop -= dt;
        return;
    }
    if (slowmo > 0.0f) {
        slowmo -= dt;
        // slowmo itself runs out in real time, but everything below gets 0.3 of the step: 0.02 s
        // becomes 0.006 s.
        dt *= 0.3f;
    }
    update_fx(dt);
    if (end_t > 0.0f) {
        end_t -= dt;
        if (end_t <= 0.0f) finish_round();
        return;
    }
    elapsed += dt;
    if (elapsed >= round_len()) {
        end_round(Outcome::Checkout);
        return;
    }
    update_list(dt);

    auto down = [dt](float& v) { v = std::max(0.0f, v - dt); };
    down(scream_cd);
    down(scream_t);
    down(guilty_t);
    down(sugar_t);
    down(chew_t);
    down(stomp_t);
    land_cd -= dt;
    sweep_cd -= dt;
    combo_t -= dt;
    if (combo_t <= 0.0f) combo = 0;

    pa_idle -= dt;
    if (pa_idle <= 0.0f) {
        pa_idle = static_cast<float>(rng.range(22.0, 32.0));
        pa_say(PA_IDLE[rng.pick_index(PA_IDLE.size())]);
    }

    move_toddler(dt);
    sweep(dt);
    update_charge(last_move, dt);
    update_displays();
    hold_brown(dt);

    // Pending falls: a topple or cascade drops its items one after another.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].pend < 0.0f) continue;
        items[i].pend -= dt;
        // Below zero means no fall is due, so an item is knocked once, on the step that takes pend
        // past zero.
        if (items[i].pend < 0.0f) knock(items[i], pv * 0.5f, true);
    }

    update_items(dt);
    eat_snacks();
    update_mum(dt);
    for (std::size_t i = 0; i < shoppers.size(); ++i) update_shopper(shoppers[i], dt);

    for (Shopper& s : shoppers) {
        if (s.state != ShopperState::Gone) continue;
        // update_restock took this section off the queue when it sent the worker, so a job still
        // held goes back on instead of being lost.
        if (s.job >= 0) restock_q.push_back(s.job);
        spend_walker(s);
    }
    std::erase_if(shoppers, [](const Shopper& s) { return s.state == ShopperState::Gone; });

    spawn_t -= dt;
    // At 50 s the cap is 2 + 2 = 4, or 7 in a sale; from 110 s it stays at 7, or 10. Restock staff
    // count towards it too.
    int cap = std::min(7, 2 + static_cast<int>(elapsed / 22.0f)) + (twist == Twist::Sale ? 3 : 0);
    if (spawn_t <= 0.0f) {
        spawn_t = static_cast<float>(rng.range(3.0, 6.0));
        if (twist == Twist::Sale) spawn_t *= 0.5f;
        if (static_cast<int>(shoppers.size()) < cap) spawn_shopper();
    }

    update_restock(dt);
    update_mop(dt);
    update_clouds();
    update_aisle(dt);
    update_powers(dt);
    update_dad(dt);

    float target = std::clamp(pp.y + 0.35f * pv.y - (HUD_H + (vh - HUD_H) * 0.45f), 0.0f,
                              std::max(0.0f, WORLD_H - vh));
    cam_y += (target - cam_y) * (1.0f - std::exp(-6.0f * dt));
}

void Game::end_round(Outcome kind) {
    // The first ending wins: while its countdown runs, another one changes nothing.
    if (end_t > 0.0f) return;
    outcome = kind;
    end_t = END_COUNTDOWN;
    joy_idx = -1;
    brown_hold = -1.0f;
    slowmo = 0.0f;
    if (kind == Outcome::Checkout && stats.get("tattles") == 0) goal_event(GoalEvent::NoWitness);
    if (kind == Outcome::Busted) {
        mum.state = MumState::Hunt;
        mum.dir = (pp - mum.p).unit();
        mum_say(BUSTED[rng.pick_index(BUSTED.size())]);
        play("caught");
        shake = 22.0f;
        buzz(400);
    } else {
        play("checkout");
    }
}
