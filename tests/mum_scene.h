#pragma once
// Mum in the right lane looking straight up it at the toddler, nobody else about.
#include <algorithm>
#include <string>

#include "test_game.h"

struct MumScene {
    TestRig rig;
    Game& g;

    explicit MumScene(float gap = 380.0f, const std::string& aisle = "zindle") : g(rig.free_round(aisle)) {
        g.screen = Screen::Play;
        g.shoppers.clear();
        g.goals.clear();
        g.elapsed = 30.0f;
        g.mum.p = {535, 1880};
        g.pp = {535, 1880 - gap};
        look();
    }
    // A fresh look straight at the toddler.
    void look() {
        g.mum.state = MumState::Look;
        g.mum.timer = 2.4f;
        g.mum.lt = 0.0f;
        g.mum.denied = g.mum.close = false;
        g.mum.base = g.mum.dir = (g.pp - g.mum.p).unit();
    }
    void wriggle() {
        g.pspeed = 120.0f;
        g.pv = {0, 120};
    }
    void freeze() {
        g.pspeed = 0.0f;
        g.pv = {};
        g.last_move = {};
    }
    void steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) g.update_mum(dt);
    }
    bool popped(const std::string& tag, const std::string& text) const {
        return std::any_of(g.pops.begin(), g.pops.end(),
                           [&](const Pop& p) { return p.tag == tag && p.base == text; });
    }
};
