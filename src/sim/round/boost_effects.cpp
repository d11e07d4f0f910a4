// The boosts that act on their own each step: Domino Theory's delayed topples and
// Tiny Tornado's spin.
#include <algorithm>
#include <cmath>

#include "content/palette.h"
#include "content/powers.h"
#include "sim/game.h"
#include "sim/round/mess.h"
#include "sim/round/powerups.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/shell/sound.h"

// A section waits in the queue at most once, so a second call does not restart its delay. One with
// nothing left standing is not queued.
void topple_later(Game& g, int sec) {
    for (const Domino& d : g.powers.dominoes)
        if (d.sec == sec) return;
    const bool standing = std::any_of(g.round.items.begin(), g.round.items.end(), [sec](const Item& it) {
        return it.alive && it.shelf && it.pend < 0.0f && it.sec == sec;
    });
    if (standing) g.powers.dominoes.push_back({sec, DOMINO_DELAY});
}

void update_dominoes(Game& g, float dt) {
    g.powers.dominoes_due.clear();
    for (Domino& d : g.powers.dominoes) {
        d.t -= dt;
        if (d.t <= 0.0f) g.powers.dominoes_due.push_back(d.sec);
    }
    // Due sections are copied out and their entries erased before the first topple, so nothing
    // topple does to the queue can upset a loop over it.
    std::erase_if(g.powers.dominoes, [](const Domino& d) { return d.t <= 0.0f; });
    // Chained: a domino's fall spreads no further.
    for (int sec : g.powers.dominoes_due) topple(g, sec, true);
}

void update_tornado(Game& g, float dt) {
    g.powers.spin_cd -= dt;
    if (g.powers.spin_t > 0.0f) {
        g.powers.spin_t -= dt;
        const float a = 10.0f * g.shell.t;
        const Vec2 push = Vec2{std::cos(a), std::sin(a)} * SPIN_PUSH;
        // The chance scales with dt, so the frame rate hardly changes how many items fall. The
        // random draw comes last: only items in reach use one up, and moving it would shift every
        // later draw.
        for (Item& it : g.round.items)
            if (it.alive && it.shelf && it.pend < 0.0f && dist(it.p, g.toddler.pp) <= SPIN_R &&
                g.rng.real() < SPIN_RATE * dt)
                knock(g, it, push, true);
        return;
    }
    if (!has_boost(g.powers, Boost::Tornado) || g.toddler.pspeed <= SPIN_SPEED) {
        g.powers.spin_run = 0.0f;
        return;
    }
    g.powers.spin_run += dt;
    // spin_run keeps growing during the cooldown, so a long unbroken run spins the moment spin_cd
    // runs out.
    if (g.powers.spin_run >= SPIN_RUN && g.powers.spin_cd <= 0.0f) {
        g.powers.spin_t = SPIN_LEN;
        g.powers.spin_cd = SPIN_CD;
        g.powers.spin_run = 0.0f;
        pop(g, g.toddler.pp - Vec2{0, 130}, "WHEEEEEE", SKY, 36, PopTag::Spin);
        play(g, Sound::Sugar, 1.4f);
    }
}
