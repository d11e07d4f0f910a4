// The autopilot reads the round's goals and goes for them.
#include <gtest/gtest.h>

#include <functional>

#include "tools/autopilot.h"
#include "content/store_layout.h"
#include "sim/round/score_steps.h"
#include "sim/shell/input.h"
#include "test_game.h"

namespace {
void play_for(Game& g, Autopilot& bot, float secs) {
    const float dt = 1.0f / 60.0f;
    for (float t = 0; t < secs && g.shell.screen == Screen::Play; t += dt) {
        g.frame(dt);
        g.draw();
        bot.step(dt);
    }
}
}  // namespace

TEST(AutopilotGoals, GoesForEachAisleGoalItIsGiven) {
    struct Case {
        const char* aisle;
        const char* goal;
        float secs;
        std::function<void(Game&)> setup;
    };
    const Case cases[] = {
        {"frozen", "coldstore", 2.0f,
         [](Game& g) {
             // Mum is already on the hunt: the nearer wall freezer is the place to be.
             g.mum.state = MumState::Hunt;
             g.mum.timer = 6.0f;
             g.mum.p = {535, 300};
             g.toddler.pp = {185, 1500};
         }},
        {"frozen", "zamboni", 10.0f, [](Game&) {}},
        {"produce", "spa", 3.0f,
         [](Game& g) {
             // A spray has just started one section up the left wall.
             g.hazards.mist = Mist{0, 935, 3.0f, 12.0f};
             g.toddler.pp = {185, 1400};
         }},
        {"checkout", "express", 10.0f, [](Game&) {}},
        {"checkout", "pricecheck", 10.0f, [](Game&) {}},
        {"checkout", "bagging", 10.0f, [](Game& g) { g.round.elapsed = 10.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        TestRig rig(7);
        Game& g = rig.quiet_round(c.aisle);
        g.score.goals = {Goal{goal_row(c.goal)}};
        g.mum.timer = 99.0f;  // no looks to freeze for
        c.setup(g);
        Autopilot bot(g, 7);
        play_for(g, bot, c.secs);
        EXPECT_GT(g.score.goals[0].n, 0);
    }
}

TEST(AutopilotGoals, HopsOffTheBeltAndFreezesWhenMumLooksUp) {
    // Now and then a person misses her look altogether, so most of a few looks will do.
    int froze = 0;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        TestRig rig(seed);
        Game& g = rig.quiet_round("checkout");
        g.score.goals = {Goal{goal_row("express")}};
        g.mum.timer = 99.0f;
        Autopilot bot(g, seed);
        for (int i = 0; i < 40 && !BELT.contains(g.toddler.pp); ++i) play_for(g, bot, 0.5f);
        ASSERT_TRUE(BELT.contains(g.toddler.pp)) << "it never rode the belt";
        g.mum.state = MumState::Warn;
        g.mum.timer = 5.0f;
        play_for(g, bot, 1.2f);
        froze += !BELT.contains(g.toddler.pp) && input_vector(g).length() < 0.01f;
    }
    EXPECT_GE(froze, 3);
}
