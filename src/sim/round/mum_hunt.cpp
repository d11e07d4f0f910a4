// Mum hunting the toddler down, and the states she cannot move in: gagging and slipping.
#include <cmath>

#include "content/mum_lines.h"
#include "content/mum_rules.h"
#include "content/pa_lines.h"
#include "sim/game.h"
#include "sim/round/geometry.h"
#include "sim/round/mum.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

void mum_hunt(Game& g, float dt, Vec2 mp) {
    g.mum.timer -= dt;
    // Re-aim at the toddler four times a second.
    const bool beat = std::trunc(g.mum.timer * 4.0f) != std::trunc((g.mum.timer + dt) * 4.0f);
    if (g.mum.route.empty() || beat) route_into(g.round, mp, g.toddler.pp, g.mum.route);
    walk_route(g, g.mum, g.modes.finale ? MUM_CHASE_FINALE : MUM_CHASE, dt);
    if (los(g.round, mp, g.toddler.pp)) {
        Vec2 to = g.toddler.pp - mp;
        if (to.length() > 0.0f) g.mum.dir = to.unit();
    }
    watch(g, g.mum, dt);
    if (g.mum.state != MumState::Hunt || g.round.end_t > 0.0f) return;
    if (g.mum.timer > 0.0f) return;
    if (g.modes.finale) {
        // Suspicion is pinned at 100, so the next browse step starts the next hunt.
        g.mum.state = MumState::Browse;
        g.mum.timer = 1.5f;
        g.mum.route.clear();
        return;
    }
    g.mum_watch.suspicion = 45.0f;
    g.mum.state = MumState::Browse;
    g.mum.timer = next_look(g);
    g.mum.route.clear();
    mum_say(g, "Hmph.");
}

void mum_rest(Game& g, float dt) {
    g.mum.timer -= dt;
    if (g.mum.timer > 0.0f) return;
    g.mum.state = MumState::Browse;
    g.mum.timer = RECOVER_BROWSE;
}

void mum_trip(Game& g) {
    g.mum.state = MumState::Slip;
    g.mum.timer = SLIP_LEN;
    g.mum.route.clear();
    add_chaos(g, 80.0f * mult(g.score));
    g.score.stats[Stat::Slips] += 1;
    mum_say(g, g.rng.pick(MUM_SLIP));
    play(g, Sound::Slip, 0.8f);
    caption_sound(g, CaptionId::MumSlip, g.mum.p);
    g.score.hitstop = 0.1f;
    pa_say(g, g.rng.pick(PA_SLIP));
    goal_event(g, GoalEvent::SlipMum);
}
