// The boosts that act on their own each step: Domino Theory's delayed topples and
// Tiny Tornado's spin.
#include <algorithm>
#include <cmath>

#include "content/palette.h"
#include "content/powers.h"
#include "main/game.h"

// A section waits in the queue once at most, and only if an item still stands there when asked; a
// repeat call doesn't restart its delay.
void Game::topple_later(int sec) {
    for (const Domino& d : dominoes)
        if (d.sec == sec) return;
    const bool standing = std::any_of(items.begin(), items.end(), [sec](const Item& it) {
        return it.alive && it.shelf && it.pend < 0.0f && it.sec == sec;
    });
    if (standing) dominoes.push_back({sec, DOMINO_DELAY});
}

void Game::update_dominoes(float dt) {
    // Due sections are copied out and erased before topple runs, so nothing it does to dominoes
    // can disturb the loop over them.
    dominoes_due.clear();
    for (Domino& d : dominoes) {
        d.t -= dt;
        if (d.t <= 0.0f) dominoes_due.push_back(d.sec);
    }
    std::erase_if(dominoes, [](const Domino& d) { return d.t <= 0.0f; });
    // Chained: a domino's fall spreads no further.
    for (int sec : dominoes_due) topple(sec, true);
}

void Game::update_tornado(float dt) {
    // Counts down during a spin too, so SPIN_CD runs from the start of a spin, not its end.
    spin_cd -= dt;
    if (spin_t > 0.0f) {
        spin_t -= dt;
        const float a = 10.0f * t;
        const Vec2 push = Vec2{std::cos(a), std::sin(a)} * SPIN_PUSH;
        // The random draw comes last, so only standing items in reach use one up. The chance
        // scales with dt: a rate of 2 at 0.02 gives 4% a step.
        for (Item& it : items)
            if (it.alive && it.shelf && it.pend < 0.0f && dist(it.p, pp) <= SPIN_R && rng.real() < SPIN_RATE * dt)
                knock(it, push, true);
        return;
    }
    // A single step at or below SPIN_SPEED throws away the whole run-up.
    if (!has_boost(Boost::Tornado) || pspeed <= SPIN_SPEED) {
        spin_run = 0.0f;
        return;
    }
    spin_run += dt;
    if (spin_run >= SPIN_RUN && spin_cd <= 0.0f) {
        spin_t = SPIN_LEN;
        spin_cd = SPIN_CD;
        spin_run = 0.0f;
        pop(pp - Vec2{0, 130}, "WHEEEEEE", SKY, 36, "spin");
        play("sugar", 1.4f);
    }
}
