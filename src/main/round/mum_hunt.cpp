// Mum hunting the toddler down, and the states she cannot move in: gagging and slipping.
#include <cmath>

#include "content/mum_lines.h"
#include "content/mum_rules.h"
#include "content/pa_lines.h"
#include "main/game.h"

void Game::mum_hunt(float dt, Vec2 mp) {
    mum.timer -= dt;
    // Re-aim at the toddler four times a second.
    const bool beat = std::trunc(mum.timer * 4.0f) != std::trunc((mum.timer + dt) * 4.0f);
    if (mum.route.empty() || beat) route_into(mp, pp, mum.route);
    walk_route(mum, finale ? MUM_CHASE_FINALE : MUM_CHASE, dt);
    if (los(mp, pp)) {
        Vec2 to = pp - mp;
        if (to.length() > 0.0f) mum.dir = to.unit();
    }
    watch(mum, dt);
    if (mum.state != MumState::Hunt || end_t > 0.0f) return;
    if (mum.timer > 0.0f) return;
    if (finale) {
        // Suspicion is pinned at 100, so the next browse step starts the next hunt.
        mum.state = MumState::Browse;
        mum.timer = 1.5f;
        mum.route.clear();
        return;
    }
    suspicion = 45.0f;
    mum.state = MumState::Browse;
    mum.timer = next_look();
    mum.route.clear();
    mum_say("Hmph.");
}

void Game::mum_rest(float dt) {
    mum.timer -= dt;
    if (mum.timer > 0.0f) return;
    mum.state = MumState::Browse;
    mum.timer = RECOVER_BROWSE;
}

void Game::mum_trip() {
    mum.state = MumState::Slip;
    mum.timer = SLIP_LEN;
    mum.route.clear();
    add_chaos(80.0f * mult());
    stats["slips"] += 1;
    mum_say(rng.pick(MUM_SLIP));
    play("slip", 0.8f);
    caption_sound("mum_slip", mum.p);
    hitstop = 0.1f;
    pa_say(rng.pick(PA_SLIP));
    goal_event(GoalEvent::SlipMum);
}
