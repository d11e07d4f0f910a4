/*
 * Exercises the mum's suspicion: its decay over time, the way noise raises it and may bring her
 * over, and the tally of witnessed crimes. A MumScene supplies the game; m.steps moves time on,
 * while noise and witnessed are called directly. The noise tests fix her state, timer and
 * suspicion first, since the outcome depends on what she is doing when the sound arrives.
 */
#include <gtest/gtest.h>

#include "content/mum_lines.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "mum_scene.h"

TEST(Suspicion, DecaysTwoPerSecondAndStaysPinnedInTheFinale) {
    MumScene m;
    Game& g = m.g;
    g.mum.state = MumState::Gag;
    g.mum.timer = 10.0f;
    g.mum_watch.suspicion = 1.0f;
    m.steps(4);
    // Each step takes off 0.2, so four bring 1.0 down to 0.2; two more would pass below zero, and
    // the value stops at 0.
    EXPECT_NEAR(g.mum_watch.suspicion, 0.2f, 1e-4f);
    m.steps(2);
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 0.0f);
    g.modes.finale = true;
    m.steps(1);
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 100.0f);
}

TEST(Suspicion, NoiseNearBrowsingMumDrawsHerOver) {
    MumScene m;
    Game& g = m.g;
    g.mum.state = MumState::Browse;
    g.mum.timer = 5.0f;
    g.mum.line_t = -1.0f;
    // 96 + 7 would be 103, so this also checks the cap at 100.
    g.mum_watch.suspicion = 96.0f;
    noise(g, {60, 1200}, 7.0f);
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 100.0f);
    // The five seconds left on her timer are cut to somewhere between 0.8 and 1.6.
    EXPECT_GE(g.mum.timer, 0.8f);
    EXPECT_LE(g.mum.timer, 1.6f);
    ASSERT_FALSE(g.mum.route.empty());
    EXPECT_EQ(g.mum.route.back(), (Vec2{90, 1540}));  // into the left lane, half-way up
    EXPECT_TRUE(std::find(MUM_NOISE.begin(), MUM_NOISE.end(), g.mum.line) != MUM_NOISE.end());

    // A second noise while she is still talking does not change her line.
    const std::string line = g.mum.line;
    noise(g, {100, 1200}, 7.0f);
    EXPECT_EQ(g.mum.line, line);
}

TEST(Suspicion, NoiseOnlyRaisesSuspicionWhenSheIsBusyFarOrAtTheTills) {
    struct Case {
        const char* name;
        MumState state;
        Vec2 at;
        const char* aisle;
        bool looks_sooner;
    };
    const Case cases[] = {
        {"warning", MumState::Warn, {535, 1500}, "zindle", false},
        {"looking", MumState::Look, {535, 1500}, "zindle", false},
        {"hunting", MumState::Hunt, {535, 1500}, "zindle", false},
        {"gagging", MumState::Gag, {535, 1500}, "zindle", false},
        {"slipping", MumState::Slip, {535, 1500}, "zindle", false},
        {"too far", MumState::Browse, {185, 300}, "zindle", false},
        {"checkout: hears but stays", MumState::Browse, {185, 1500}, "checkout", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MumScene m(380.0f, c.aisle);
        Game& g = m.g;
        g.mum.state = c.state;
        g.mum.timer = 5.0f;
        // Emptied so that a route found afterwards can only come from the noise.
        g.mum.route.clear();
        g.mum_watch.suspicion = 20.0f;
        noise(g, c.at, 10.0f);
        // The full 10 is added in every row, even for the noise that is too far away to move her.
        EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 30.0f);
        EXPECT_TRUE(g.mum.route.empty());
        // The timer starts at 5, so it is under 1.6 only if the noise shortened it. At the
        // checkout that happens without a route: she looks sooner but does not walk.
        EXPECT_EQ(g.mum.timer <= 1.6f, c.looks_sooner);
    }
}

TEST(Suspicion, WitnessesTallyTheLatestCrime) {
    MumScene m;
    Game& g = m.g;
    // No crime has been named yet, so this one is counted under the default, "existing".
    witnessed(g);
    g.mum_watch.last_crime = "knocking over the eggs";
    witnessed(g);
    witnessed(g);
    EXPECT_EQ(g.mum_watch.crimes["existing"], 1);
    EXPECT_EQ(g.mum_watch.crimes["knocking over the eggs"], 2);
    // A new round forgets them.
    start_round(g);
    EXPECT_TRUE(g.mum_watch.crimes.empty());
    EXPECT_EQ(g.mum_watch.last_crime, "existing");
}
