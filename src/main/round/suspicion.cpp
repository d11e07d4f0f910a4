// What raises Mum's suspicion: noise and witnesses.
#include <algorithm>

#include "content/mum_lines.h"
#include "main/game.h"

void Game::noise(Vec2 p, float amount) {
    suspicion = std::min(100.0f, suspicion + amount);
    alarm_by_tattle = false;
    if (mum.state != MumState::Browse || dist(mum.p, p) > 1000.0f) return;
    mum.timer = std::min(mum.timer, static_cast<float>(rng.range(0.8, 1.6)));
    // She wanders half-way towards it, in the lane nearer to it; the tills leave her nowhere to go.
    if (aisle != Aisle::Checkout) route_into(mum.p, {lane_clamp(p.x), (p.y + mum.p.y) * 0.5f}, mum.route);
    if (mum.line_t < 0.0f) mum_say(rng.pick(MUM_NOISE));
}

void Game::witnessed() { crimes[last_crime] += 1; }
