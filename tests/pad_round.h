#pragma once
// A round played with a gamepad alone, from the title through the menus and back, whatever
// delivers the pad's events: the game's own events or a virtual SDL controller.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "sim/shell/input.h"
#include "test_game.h"

struct PadDriver {
    // Holds (true) or lets go of (false) a button, or pushes the stick, and delivers the events.
    std::function<void(PadButton, bool)> button;
    std::function<void(Vec2)> stick;

    void tap(PadButton b) {
        button(b, true);
        button(b, false);
    }
};

inline void pad_step(Game& g, float dt = 1.0f / 60.0f) {
    g.frame(dt);
    g.draw();
}

// Walks the focus onto id with the d-pad alone, a frame drawn after every press.
inline bool pad_focus_on(Game& g, PadDriver& pad, const std::string& id) {
    for (int n = 0; n < 24; ++n) {
        const ButtonHit* at = focused(g);
        if (!at) return false;
        if (at->id == id) return true;
        const ButtonHit* want = nullptr;
        for (const ButtonHit& h : g.input.btns)
            if (h.id == id) want = &h;
        if (!want) return false;
        const Vec2 d = want->r.centre() - at->r.centre();
        pad.tap(std::fabs(d.x) > std::fabs(d.y) ? (d.x > 0 ? PadButton::Right : PadButton::Left)
                                                : (d.y > 0 ? PadButton::Down : PadButton::Up));
        pad_step(g);
    }
    return false;
}

inline void pad_press(Game& g, PadDriver& pad, const std::string& id) {
    ASSERT_TRUE(pad_focus_on(g, pad, id)) << "the d-pad reaches " << id << " on " << g.shell.screen;
    pad.tap(PadButton::South);
    pad_step(g);
}

// PLAY!, the aisle, GO, a walk and a scream, a pause, the round to its end, and back to the title.
inline void play_round_with_pad(TestRig& rig, PadDriver& pad) {
    rig.device.pad = true;
    Game& g = rig.g();
    g.progress.rounds_played = 5;
    pad_step(g);
    ASSERT_EQ(g.shell.screen, Screen::Title);
    pad_press(g, pad, "play");
    ASSERT_EQ(g.shell.screen, Screen::Aisles);
    pad_press(g, pad, "aisle:zindle");
    ASSERT_EQ(g.shell.screen, Screen::Intro);
    pad_press(g, pad, "go");
    ASSERT_EQ(g.shell.screen, Screen::Play);

    // The stick walks the toddler; south screams and the pad rumbles.
    const Vec2 start = g.toddler.pp;
    pad.stick({1.0f, 0.0f});
    for (int i = 0; i < 30; ++i) pad_step(g);
    pad.stick({});
    EXPECT_GT(g.toddler.pp.x - start.x, 40.0f);
    pad.tap(PadButton::South);
    EXPECT_EQ(g.score.stats[Stat::Screams], 1);
    EXPECT_FALSE(rig.device.rumbles.empty());

    // Start pauses and resumes.
    pad.tap(PadButton::Start);
    EXPECT_EQ(g.shell.screen, Screen::Paused);
    pad.tap(PadButton::Start);
    EXPECT_EQ(g.shell.screen, Screen::Play);

    // The round plays out; a boost card, if one comes, is picked with south.
    for (int i = 0; i < 20000 && g.shell.screen == Screen::Play; ++i) {
        if (!g.powers.picking.empty()) pad.tap(PadButton::South);
        pad_step(g, 0.05f);
    }
    ASSERT_EQ(g.shell.screen, Screen::Results);
    for (int i = 0; i < 60; ++i) pad_step(g);
    pad.tap(PadButton::East);
    EXPECT_EQ(g.shell.screen, Screen::Title);
    EXPECT_TRUE(rig.keys.down.empty());
}
