#include <gtest/gtest.h>

#include "test_game.h"

namespace {
Game& full_belly(TestRig& rig) {
    Game& g = rig.quiet_round();
    g.belly = 100.0f;
    g.pp = {185, 1000};
    return g;
}

void key(Game& g, Key k, bool down) {
    InputEvent ev;
    ev.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    ev.key = k;
    g.on_input(ev);
}
}  // namespace

TEST(CodeBrown, TapHoldAndOverflowGiveTheirClouds) {
    struct Case {
        const char* what;
        float held;  // seconds before B is let go; negative: never let go
        float r;
        float life;
        float chaos;
    };
    const Case cases[] = {
        {"tapped", 0.0f, 160.0f, 3.5f, 120.0f},
        {"half held", 0.7f, 320.0f * (0.5f + 0.35f), 3.5f + 1.25f, 220.0f},
        {"held 1.4 s", 1.4f, 384.0f, 6.0f, 320.0f},
        {"never let go", -1.0f, 384.0f, 6.0f, 320.0f},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = full_belly(rig);
        key(g, Key::B, true);
        ASSERT_FLOAT_EQ(g.brown_hold, 0.0f) << c.what;
        float held = 0.0f;
        const float until = c.held < 0.0f ? 10.0f : c.held;
        while (held + 1e-4f < until && g.brown_hold >= 0.0f) {
            g.hold_brown(0.05f);
            held += 0.05f;
        }
        if (c.held < 0.0f) {
            EXPECT_NEAR(held, 3.05f, 1e-3f) << "goes off by itself past 3 s";
            EXPECT_EQ(g.pops.front().s, "couldn't hold it");
        }
        key(g, Key::B, false);
        EXPECT_FLOAT_EQ(g.brown_hold, -1.0f) << c.what;
        ASSERT_EQ(g.clouds.size(), 1u) << c.what;
        EXPECT_NEAR(g.clouds[0].r, c.r, 1e-3f) << c.what;
        EXPECT_NEAR(g.clouds[0].life, c.life, 1e-3f) << c.what;
        EXPECT_NEAR(g.chaos, c.chaos, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ(g.belly, 0.0f) << c.what;
        EXPECT_EQ(g.stats.get("browns"), 1) << c.what;
        EXPECT_EQ(g.last_crime, "the Code Brown") << c.what;
    }
}

TEST(CodeBrown, NeedsAFullBellyAndSlowsTheToddlerWhileHeld) {
    TestRig rig;
    Game& g = full_belly(rig);
    g.belly = 99.0f;
    g.brown_press();
    EXPECT_FLOAT_EQ(g.brown_hold, -1.0f);
    g.belly = 100.0f;
    g.brown_press();
    EXPECT_FLOAT_EQ(g.toddler_speed(0.0f), 120.0f);
    // The round ending drops it without a cloud.
    g.end_round(Outcome::Checkout);
    g.brown_release();
    EXPECT_TRUE(g.clouds.empty());
    EXPECT_FLOAT_EQ(g.belly, 100.0f);
}

TEST(CodeBrown, MegaAndFibre) {
    TestRig rig;
    Game& g = full_belly(rig);
    g.perk = "fibre";
    g.power = Power::Juice;
    g.brown_press();
    g.brown_release();
    ASSERT_EQ(g.clouds.size(), 1u);
    EXPECT_NEAR(g.clouds[0].r, 384.0f * 1.35f, 1e-3f) << "juice is always full strength";
    EXPECT_FLOAT_EQ(g.gag_self, 2.2f);
    bool mega = false;
    for (const Pop& p : g.pops) mega = mega || p.s.rfind("MEGA ", 0) == 0;
    EXPECT_TRUE(mega);
}

TEST(CodeBrown, CloudDrivesShoppersOutAndMakesHuntingMumGag) {
    TestRig rig;
    Game& g = full_belly(rig);
    g.goals = {Goal{g.goal_by_id("notadrill")}, Goal{g.goal_by_id("biohazard")}};
    for (int i = 0; i < 5; ++i) {
        Shopper s;
        s.p = {185.0f + 40.0f * static_cast<float>(i), 1000};
        s.state = i == 4 ? ShopperState::Flee : ShopperState::Walk;
        g.shoppers.push_back(s);
    }
    g.mum.p = {300, 1000};
    g.mum.state = MumState::Hunt;
    g.mum.route = {{185, 1000}};
    g.clouds.push_back({g.pp, 0.35f, 6.0f, false, 384.0f, 0});
    g.update_clouds();
    // At 0.35 s the cloud is half grown (192): Mum at 115 is inside.
    EXPECT_EQ(g.mum.state, MumState::Gag);
    EXPECT_FLOAT_EQ(g.mum.timer, 4.0f);
    EXPECT_TRUE(g.mum.route.empty());
    EXPECT_FLOAT_EQ(g.suspicion, 15.0f);
    EXPECT_EQ(g.clouds[0].n, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.shoppers[static_cast<std::size_t>(i)].state, ShopperState::Flee);
    EXPECT_TRUE(g.goals[0].done);
    EXPECT_TRUE(g.goals[1].done);
    EXPECT_FLOAT_EQ(g.chaos, 4 * 40.0f + 150.0f + 1000.0f);
    // Mum is hit only once per cloud.
    g.mum.state = MumState::Browse;
    g.update_clouds();
    EXPECT_EQ(g.mum.state, MumState::Browse);
    // Faded clouds go a second after their life.
    g.clouds[0].t = 7.01f;
    g.update_clouds();
    EXPECT_TRUE(g.clouds.empty());
}
