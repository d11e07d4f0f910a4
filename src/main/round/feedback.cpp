// Floating texts and particles: the little bits of feedback in the world.
#include <algorithm>
#include <cmath>

#include "content/pop_sizes.h"
#include "main/game.h"

namespace {
constexpr float MERGE_AGE = 0.7f;
constexpr float MERGE_RANGE = 220.0f;
constexpr float TAU = 6.28318530718f;
// Its text already carries the count, so a merge shows the newest text instead of counting.
constexpr const char* SELF_COUNTING_TAG = "combo";
}  // namespace

void Game::pop(Vec2 p, std::string_view s, Color col, int size, std::string_view tag) {
    if (!tag.empty()) {
        // A quick run of the same kind of thing counts up in one text instead of stacking.
        for (Pop& q : pops) {
            if (q.tag != tag || q.t >= MERGE_AGE || dist(q.p, p) > MERGE_RANGE) continue;
            q.n += 1;
            if (tag == SELF_COUNTING_TAG) q.s.assign(s);
            else q.s.assign(q.base).append(" x").append(std::to_string(q.n));
            q.t = 0.06f;
            q.p += (p - q.p) * 0.3f;
            return;
        }
    }
    Pop q;
    if (!spent_pops.empty()) {
        // A gone pop's strings keep their room, so the new one's texts need no allocation.
        Pop& old = spent_pops.back();
        q.s.swap(old.s);
        q.base.swap(old.base);
        q.tag.swap(old.tag);
        spent_pops.pop_back();
    }
    q.p = p;
    q.s.assign(s);
    q.base.assign(s);
    q.tag.assign(tag);
    q.col = col;
    q.size = size;
    q.rot = static_cast<float>(rng.range(-0.15, 0.15));
    pops.push_back(std::move(q));
    if (pops.size() > POPS_MAX) {
        spend_pop(pops.front());
        pops.erase(pops.begin());
    }
}

void Game::spend_pop(Pop& q) {
    // One more than can show: a new pop always finds a spare while the oldest is still up.
    if (spent_pops.size() <= POPS_MAX) spent_pops.push_back(std::move(q));
}

void Game::burst(Vec2 p, Color col, int n, float spd) {
    for (int i = 0; i < n; ++i) {
        Particle q;
        q.p = p;
        float a = static_cast<float>(rng.range(0.0, TAU));
        float v = spd * static_cast<float>(rng.range(0.3, 1.0));
        q.v = Vec2{std::cos(a), std::sin(a)} * v;
        q.col = col;
        q.life = static_cast<float>(rng.range(0.4, 0.8));
        q.r = static_cast<float>(rng.range(3.0, 6.0));
        parts.push_back(q);
    }
}

void Game::age_feedback(float dt) {
    for (Pop& q : pops) {
        q.t += dt;
        if (q.t >= q.life) spend_pop(q);
    }
    std::erase_if(pops, [](const Pop& q) { return q.t >= q.life; });
    const float damp = std::exp(-4.0f * dt);
    for (Particle& q : parts) {
        q.t += dt;
        q.p += q.v * dt;
        q.v *= damp;
    }
    std::erase_if(parts, [](const Particle& q) { return q.t >= q.life; });
}
