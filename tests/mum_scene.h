/*
 * A test fixture that sets up a free round with a clear line of sight, so that tests can run
 * update_mum step by step and then look through the score's pops.
 */
#pragma once
// Mum in the right lane looking straight up it at the toddler, nobody else about.
#include <algorithm>
#include <string>

#include "sim/round/mum.h"
#include "test_game.h"

struct MumScene {
    TestRig rig;
    // Bound from a call on rig, so rig has to be declared first: members are built in declaration
    // order.
    Game& g;

    explicit MumScene(float gap = 380.0f, const std::string& aisle = "zindle") : g(rig.free_round(aisle)) {
        g.shell.screen = Screen::Play;
        g.crowd.shoppers.clear();
        g.score.goals.clear();
        g.round.elapsed = 30.0f;
        g.mum.p = {535, 1880};
        // A smaller y is further up the aisle, so the default gap of 380 puts the toddler at y
        // 1500.
        g.toddler.pp = {535, 1880 - gap};
        look();
    }
    // A fresh look straight at the toddler.
    void look() {
        g.mum.state = MumState::Look;
        g.mum.timer = 2.4f;
        g.mum.lt = 0.0f;
        g.mum.denied = g.mum.close = false;
        g.mum.base = g.mum.dir = (g.toddler.pp - g.mum.p).unit();
    }
    void wriggle() {
        g.toddler.pspeed = 120.0f;
        g.toddler.pv = {0, 120};
    }
    void freeze() {
        g.toddler.pspeed = 0.0f;
        g.toddler.pv = {};
        g.toddler.last_move = {};
    }
    void steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) update_mum(g, dt);
    }
    bool popped(PopTag tag, const std::string& text) const {
        return std::any_of(g.score.pops.begin(), g.score.pops.end(),
                           [&](const Pop& p) { return p.tag == tag && p.base == text; });
    }
};
