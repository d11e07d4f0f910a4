#include <gtest/gtest.h>

#include "content/mum_lines.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "mum_scene.h"

TEST(Suspicion, DecaysTwoPerSecondAndStaysPinnedInTheFinale) {
    MumScene m;
    Game& g = m.g;
    g.mum.walker.state = MumState::Gag;
    g.mum.walker.timer = 10.0f;
    g.mum.suspicion = 1.0f;
    m.steps(4);
    EXPECT_NEAR(g.mum.suspicion, 0.2f, 1e-4f);
    m.steps(2);
    EXPECT_FLOAT_EQ(g.mum.suspicion, 0.0f);
    g.modes.finale = true;
    m.steps(1);
    EXPECT_FLOAT_EQ(g.mum.suspicion, 100.0f);
}

TEST(Suspicion, NoiseNearBrowsingMumDrawsHerOver) {
    MumScene m;
    Game& g = m.g;
    g.mum.walker.state = MumState::Browse;
    g.mum.walker.timer = 5.0f;
    g.mum.walker.line_t = -1.0f;
    g.mum.suspicion = 96.0f;
    noise(g, {60, 1200}, 7.0f);
    EXPECT_FLOAT_EQ(g.mum.suspicion, 100.0f);
    EXPECT_GE(g.mum.walker.timer, 0.8f);
    EXPECT_LE(g.mum.walker.timer, 1.6f);
    ASSERT_FALSE(g.mum.walker.route.empty());
    EXPECT_EQ(g.mum.walker.route.back(), (Vec2{90, 1540}));  // into the left lane, half-way up
    EXPECT_TRUE(std::find(MUM_NOISE.begin(), MUM_NOISE.end(), g.mum.walker.line) != MUM_NOISE.end());

    // A second noise while she is still talking does not change her line.
    const std::string line = g.mum.walker.line;
    noise(g, {100, 1200}, 7.0f);
    EXPECT_EQ(g.mum.walker.line, line);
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
        g.mum.walker.state = c.state;
        g.mum.walker.timer = 5.0f;
        g.mum.walker.route.clear();
        g.mum.suspicion = 20.0f;
        noise(g, c.at, 10.0f);
        EXPECT_FLOAT_EQ(g.mum.suspicion, 30.0f);
        EXPECT_TRUE(g.mum.walker.route.empty());
        EXPECT_EQ(g.mum.walker.timer <= 1.6f, c.looks_sooner);
    }
}

TEST(Suspicion, WitnessesTallyTheLatestCrime) {
    MumScene m;
    Game& g = m.g;
    witnessed(g);
    g.mum.last_crime = "knocking over the eggs";
    witnessed(g);
    witnessed(g);
    EXPECT_EQ(g.mum.crimes["existing"], 1);
    EXPECT_EQ(g.mum.crimes["knocking over the eggs"], 2);
    // A new round forgets them.
    start_round(g);
    EXPECT_TRUE(g.mum.crimes.empty());
    EXPECT_EQ(g.mum.last_crime, "existing");
}
