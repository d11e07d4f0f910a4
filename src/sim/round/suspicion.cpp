// What raises Mum's suspicion: noise and witnesses.
#include <algorithm>

#include "content/mum_lines.h"
#include "sim/game.h"
#include "sim/round/geometry.h"
#include "sim/round/mum.h"

void noise(Game& g, Vec2 p, float amount) {
    g.mum_watch.suspicion = std::min(100.0f, g.mum_watch.suspicion + amount);
    g.mum_watch.alarm_by_tattle = false;
    if (g.mum.state != MumState::Browse || dist(g.mum.p, p) > 1000.0f) return;
    g.mum.timer = std::min(g.mum.timer, static_cast<float>(g.rng.range(0.8, 1.6)));
    // She wanders half-way towards it, in the lane nearer to it; the tills leave her nowhere to go.
    if (g.round.aisle != Aisle::Checkout)
        route_into(g.round, g.mum.p, {lane_clamp(p.x), (p.y + g.mum.p.y) * 0.5f}, g.mum.route);
    if (g.mum.line_t < 0.0f) mum_say(g, g.rng.pick(MUM_NOISE));
}

void witnessed(Game& g) { g.mum_watch.crimes[g.mum_watch.last_crime] += 1; }
