#include <gtest/gtest.h>

#include "test_game.h"

namespace {
Game& screaming_round(TestRig& rig) {
    Game& g = rig.quiet_round();
    g.pp = {185, 1000};
    g.mum.p = {535, 1000};
    for (float dx : {50.0f, 150.0f, 249.0f, 260.0f}) {
        Shopper s;
        s.p = {185 + dx, 1000};
        s.state = ShopperState::Walk;
        g.shoppers.push_back(s);
    }
    return g;
}
}  // namespace

TEST(Scream, FreezesShoppersInRangeAndMumHearsIt) {
    TestRig rig;
    Game& g = screaming_round(rig);
    g.goals = {Goal{g.goal_by_id("freeze3")}, Goal{g.goal_by_id("snitch")}};
    g.shoppers[1].state = ShopperState::Tattle;
    g.do_scream();
    EXPECT_FLOAT_EQ(g.scream_cd, 6.0f);
    EXPECT_FLOAT_EQ(g.scream_t, 0.8f);
    EXPECT_FLOAT_EQ(g.guilty_t, 2.2f);
    EXPECT_EQ(g.last_crime, "screaming");
    EXPECT_EQ(g.rings.size(), 1u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.shoppers[static_cast<std::size_t>(i)].state, ShopperState::Frozen) << i;
        EXPECT_FLOAT_EQ(g.shoppers[static_cast<std::size_t>(i)].timer, 3.2f) << i;
    }
    EXPECT_EQ(g.shoppers[3].state, ShopperState::Walk) << "just out of range";
    EXPECT_EQ(g.stats.get("frozen"), 3);
    EXPECT_TRUE(g.goals[0].done);
    EXPECT_TRUE(g.goals[1].done);
    EXPECT_FLOAT_EQ(g.chaos, 45.0f + 1000.0f) << "three frozen, plus two goals";
    EXPECT_FLOAT_EQ(g.suspicion, 6.0f);
    EXPECT_FALSE(g.mum.line.empty());
}

TEST(Scream, DuringItsCoolDownNothingHappensAtAll) {
    TestRig rig;
    Game& g = screaming_round(rig);
    g.scream_cd = 0.5f;
    g.do_scream();
    EXPECT_FLOAT_EQ(g.scream_cd, 0.5f);
    EXPECT_EQ(g.stats.get("screams"), 0);
    EXPECT_TRUE(g.rings.empty());
    EXPECT_TRUE(g.pops.empty());
    EXPECT_FLOAT_EQ(g.suspicion, 0.0f);
    EXPECT_FLOAT_EQ(g.shake, 0.0f);
    EXPECT_TRUE(g.mum.line.empty());
    for (const Shopper& s : g.shoppers) EXPECT_EQ(s.state, ShopperState::Walk);
}

TEST(Scream, LungsReachFurtherAndSonicKnocksShelvesNear) {
    TestRig rig;
    Game& g = screaming_round(rig);
    g.perk = "lungs";
    g.power = Power::Sonic;
    g.pp = {100, 1000};
    g.do_scream();
    EXPECT_FLOAT_EQ(g.scream_cd, 1.5f) << "sonic overrides the lungs' 9.6 s";
    EXPECT_EQ(g.stats.get("frozen"), 4) << "350 reaches the fourth";
    int falling = 0;
    for (const Item& it : g.items) {
        if (it.pend < 0.0f) continue;
        EXPECT_LE(dist(it.p, g.pp), 0.8f * 350.0f);
        ++falling;
    }
    EXPECT_GT(falling, 0);
}
