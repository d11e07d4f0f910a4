// Floating texts and particles: the little bits of feedback in the world.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/pop_sizes.h"
#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/round/score_steps.h"
#include "sim/shell/overlay_places.h"

namespace {
constexpr float MERGE_AGE = 0.7f;
constexpr float MERGE_RANGE = 220.0f;
constexpr float TAU = 6.28318530718f;
// Its text already carries the count, so a merge shows the newest text instead of counting.
constexpr PopTag SELF_COUNTING_TAG = PopTag::Combo;
// Kept this far inside the walls, and this far apart when one stands on another.
constexpr float POP_WALL_MARGIN = 6.0f, POP_GAP = 6.0f;

// Far enough up to clear anything a pop could meet, in steps small enough to look packed.
constexpr float LIFT_STEP = 2.0f, LIFT_MAX = 600.0f;
// Badge pops a new pop keeps clear of; a round rarely awards more at once.
constexpr std::size_t BADGE_POPS_SEEN = 4;

// Two turned boxes closer than gap along no side's normal touch.
bool boxes_touch(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b, float gap) {
    for (const std::array<Vec2, 4>* side : {&a, &b}) {
        for (int i = 0; i < 2; ++i) {
            Vec2 e = (*side)[static_cast<std::size_t>(i + 1)] - (*side)[static_cast<std::size_t>(i)];
            Vec2 n = Vec2{-e.y, e.x}.unit();
            float a0 = 1e9f, a1 = -1e9f, b0 = 1e9f, b1 = -1e9f;
            for (Vec2 q : a) a0 = std::min(a0, n.dot(q)), a1 = std::max(a1, n.dot(q));
            for (Vec2 q : b) b0 = std::min(b0, n.dot(q)), b1 = std::max(b1, n.dot(q));
            if (a1 + gap <= b0 || b1 + gap <= a0) return false;
        }
    }
    return true;
}
}  // namespace

void pop(Game& g, Vec2 p, std::string_view s, Color col, int size, PopTag tag) {
    if (tag != PopTag::None) {
        // A quick run of the same kind of thing counts up in one text instead of stacking.
        for (Pop& q : g.score.pops) {
            if (q.tag != tag || q.t >= MERGE_AGE || dist(q.p, p) > MERGE_RANGE) continue;
            q.n += 1;
            if (tag == SELF_COUNTING_TAG) q.s.assign(s);
            else q.s.assign(q.base).append(" x").append(std::to_string(q.n));
            q.t = 0.06f;
            q.p += (p - q.p) * 0.3f;
            place_pop(g, q);
            return;
        }
    }
    Pop q;
    if (!g.score.spent_pops.empty()) {
        // A gone pop's strings keep their room, so the new one's texts need no allocation.
        Pop& old = g.score.spent_pops.back();
        q.s.swap(old.s);
        q.base.swap(old.base);
        g.score.spent_pops.pop_back();
    }
    q.p = p;
    q.s.assign(s);
    q.base.assign(s);
    q.tag = tag;
    q.col = col;
    q.size = size;
    q.rot = static_cast<float>(g.rng.range(-0.15, 0.15));
    g.score.pops.push_back(std::move(q));
    if (g.score.pops.size() > POPS_MAX) {
        spend_pop(g.score, g.score.pops.front());
        g.score.pops.erase(g.score.pops.begin());
    }
    place_pop(g, g.score.pops.back());
}

void place_pop(Game& g, Pop& q) {
    // Every pop rises at one speed and only shrinks once it has swollen, so a pop placed clear
    // of the others stays clear for the rest of its life.
    q.shift = {};
    float x0 = 1e9f, x1 = -1e9f, top = 1e9f;
    for (Vec2 k : pop_room(g, q)) x0 = std::min(x0, k.x), x1 = std::max(x1, k.x), top = std::min(top, k.y);
    const float lo = POP_WALL_MARGIN, hi = WORLD_W - POP_WALL_MARGIN;
    if (x1 - x0 > hi - lo) q.shift.x = (lo + hi - x0 - x1) / 2;
    else if (x0 < lo) q.shift.x = lo - x0;
    else if (x1 > hi) q.shift.x = hi - x1;
    // The badges' pops too: where a pop stands is only drawn, never played, so keeping clear of
    // them changes nothing of the round.
    std::array<std::array<Vec2, 4>, POPS_MAX + 1 + BADGE_POPS_SEEN> others;
    std::size_t n = 0;
    for (const std::vector<Pop>* list : {&g.score.pops, &g.score.badge_pops})
        for (const Pop& o : *list)
            if (&o != &q && n < others.size()) others[n++] = pop_room(g, o);
    const std::array<Vec2, 4> placed = pop_room(g, q);
    auto touches_any = [&] {
        std::array<Vec2, 4> mine = placed;
        for (Vec2& k : mine) k.y += q.shift.y;
        for (std::size_t i = 0; i < n; ++i)
            if (boxes_touch(mine, others[i], POP_GAP)) return true;
        return false;
    };
    // Below the HUD for all of its rise, as the camera stands now.
    const float ceiling = g.round.cam_y + HUD_H + POP_WALL_MARGIN + POP_RISE * (q.life - q.t);
    const float start = std::max(0.0f, ceiling - top);
    // Up, a little at a time, until it touches none of them; with no room left up there, down.
    q.shift.y = start;
    while (q.shift.y > start - LIFT_MAX && touches_any()) q.shift.y -= LIFT_STEP;
    if (top + q.shift.y >= ceiling) return;
    q.shift.y = start;
    while (q.shift.y < start + LIFT_MAX && touches_any()) q.shift.y += LIFT_STEP;
}

void spend_pop(ScoreState& score, Pop& q) {
    // One more than can show: a new pop always finds a spare while the oldest is still up.
    if (score.spent_pops.size() <= POPS_MAX) score.spent_pops.push_back(std::move(q));
}

void burst(Game& g, Vec2 p, Color col, int n, float spd) {
    for (int i = 0; i < n; ++i) {
        Particle q;
        q.p = p;
        float a = static_cast<float>(g.rng.range(0.0, TAU));
        float v = spd * static_cast<float>(g.rng.range(0.3, 1.0));
        q.v = Vec2{std::cos(a), std::sin(a)} * v;
        q.col = col;
        q.life = static_cast<float>(g.rng.range(0.4, 0.8));
        q.r = static_cast<float>(g.rng.range(3.0, 6.0));
        g.score.parts.push_back(q);
    }
}

void age_feedback(Game& g, float dt) {
    for (Pop& q : g.score.pops) {
        q.t += dt;
        if (q.t >= q.life) spend_pop(g.score, q);
    }
    std::erase_if(g.score.pops, [](const Pop& q) { return q.t >= q.life; });
    for (Pop& q : g.score.badge_pops) q.t += dt;
    std::erase_if(g.score.badge_pops, [](const Pop& q) { return q.t >= q.life; });
    const float damp = std::exp(-4.0f * dt);
    for (Particle& q : g.score.parts) {
        q.t += dt;
        q.p += q.v * dt;
        q.v *= damp;
    }
    std::erase_if(g.score.parts, [](const Particle& q) { return q.t >= q.life; });
}
