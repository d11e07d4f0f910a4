/*
 * Takes a single shopper through freezing, tripping and slipping on a spill by calling
 * update_shopper in fixed steps, checking state, score and speech in between. The shopper stays a
 * local variable and is not put in the crowd, so the checks see the effect of these calls alone.
 * Elapsed time is the number of steps times their length, which is what the loop counts encode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/shopper_lines.h"
#include "sim/round/crowd.h"
#include "sim/round/score_steps.h"
#include "shopper_fixture.h"
#include "test_game.h"

TEST(ShopperMishap, AFreezeLasts3Point2SecondsThenTheyWanderOff) {
    TestRig rig;
    Game& g = rig.free_round();
    Shopper s = standing("Gym Bro", {185, 1000});
    s.state = ShopperState::Frozen;
    s.timer = 3.2f;
    Vec2 at = s.p;
    // 63 steps of 0.05 s make 3.15 s, just inside the 3.2 s timer. Two steps follow, not one,
    // since repeated float subtraction can leave a sliver after the 64th.
    for (int i = 0; i < 63; ++i) update_shopper(g, s, 0.05f);
    EXPECT_EQ(s.state, ShopperState::Frozen) << "3.15 s in";
    EXPECT_EQ(s.p, at) << "frozen means standing still";
    update_shopper(g, s, 0.05f);
    update_shopper(g, s, 0.05f);
    EXPECT_EQ(s.state, ShopperState::Walk);
    EXPECT_FALSE(s.route.empty());
    EXPECT_NE(std::find(FORGOT.begin(), FORGOT.end(), s.say), FORGOT.end()) << s.say;
}

TEST(ShopperMishap, ATripScoresFallsOverAndGetsUpAfterTwoSeconds) {
    TestRig rig;
    Game& g = rig.free_round();
    for (auto [type, dir, side] : {std::tuple{"Old Bert", Vec2{-1, 0}, -1.0f}, {"Gary", Vec2{0, 1}, 1.0f}}) {
        Shopper s = standing(type, {185, 1000});
        s.dir = dir;
        s.route = {{185, 1500}};
        float chaos = g.score.chaos;
        int slips = g.score.stats.get(Stat::Slips);
        trip(g, s, 40.0f);
        EXPECT_EQ(s.state, ShopperState::Slip);
        EXPECT_TRUE(s.route.empty());
        EXPECT_FLOAT_EQ(g.score.chaos - chaos, 40.0f * mult(g.score));
        EXPECT_EQ(g.score.stats.get(Stat::Slips), slips + 1);
        const auto& cries = s.ty->slip;
        EXPECT_NE(std::find(cries.begin(), cries.end(), s.say), cries.end());
        // At 1.5 s the fall has reached its full quarter turn; the 12 steps further down bring the
        // total to 2.1 s, just past getting up.
        for (int i = 0; i < 30; ++i) update_shopper(g, s, 0.05f);
        // Over the way it faced; facing down falls to the right.
        EXPECT_NEAR(s.rot, side * std::numbers::pi_v<float> / 2.0f, 0.01f) << type;
        for (int i = 0; i < 12; ++i) update_shopper(g, s, 0.05f);
        EXPECT_EQ(s.state, ShopperState::Walk) << type;
        EXPECT_FLOAT_EQ(s.rot, 0.0f);
    }
}

TEST(ShopperMishap, SlipsOnASpillOnlyOnceEveryFiveSeconds) {
    TestRig rig;
    Game& g = rig.free_round();
    Slick sl;
    sl.p = {185, 1000};
    sl.r = 40.0f;
    sl.uses = 99;
    g.mess.slicks.push_back(sl);
    Shopper s = standing("Coupon Lady", {185, 1000});
    update_shopper(g, s, 0.02f);
    EXPECT_EQ(s.state, ShopperState::Slip);
    EXPECT_EQ(g.score.stats.get(Stat::Slips), 1);
    // Gets up on the same spill, still shaken: no second fall yet.
    s.route.clear();
    // Each pass puts the shopper back on the spill and drops its route; otherwise it would walk
    // off and the missing second fall would prove nothing.
    for (int i = 0; i < 200; ++i) {
        update_shopper(g, s, 0.02f);
        s.p = {185, 1000};
        s.route.clear();
    }
    EXPECT_EQ(g.score.stats.get(Stat::Slips), 1) << "4 s after the fall";
    for (int i = 0; i < 60; ++i) {
        update_shopper(g, s, 0.02f);
        s.p = {185, 1000};
        s.route.clear();
    }
    EXPECT_EQ(g.score.stats.get(Stat::Slips), 2) << "5.2 s after the fall";
}
