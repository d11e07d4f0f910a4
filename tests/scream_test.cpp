/*
 * Each test screams once in a prepared round and reads the outcome straight from the game state,
 * with no frame run in between. screaming_round lays the toddler, mum and four shoppers out on one
 * line, and a test then adjusts goals, cool-down, perk, power or position before calling
 * do_scream. Distance decides who freezes, so moving the toddler or a shopper changes the expected
 * counts.
 */
#include <gtest/gtest.h>

#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "test_game.h"

namespace {
Game& screaming_round(TestRig& rig) {
    Game& g = rig.quiet_round();
    g.toddler.pp = {185, 1000};
    g.mum.p = {535, 1000};
    // The gaps bracket the plain reach: 249 must freeze and 260 must not.
    for (float dx : {50.0f, 150.0f, 249.0f, 260.0f}) {
        Shopper s;
        s.p = {185 + dx, 1000};
        s.state = ShopperState::Walk;
        g.crowd.shoppers.push_back(s);
    }
    return g;
}
}  // namespace

TEST(Scream, FreezesShoppersInRangeAndMumHearsIt) {
    TestRig rig;
    Game& g = screaming_round(rig);
    g.score.goals = {Goal{goal_row("freeze3")}, Goal{goal_row("snitch")}};
    // One shopper is already tattling, so the freeze has to replace that state as well as Walk.
    g.crowd.shoppers[1].state = ShopperState::Tattle;
    do_scream(g);
    EXPECT_FLOAT_EQ(g.toddler.scream_cd, 6.0f);
    EXPECT_FLOAT_EQ(g.toddler.scream_t, 0.8f);
    EXPECT_FLOAT_EQ(g.toddler.guilty_t, 2.2f);
    EXPECT_EQ(g.mum_watch.last_crime, "screaming");
    EXPECT_EQ(g.mess.rings.size(), 1u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.crowd.shoppers[static_cast<std::size_t>(i)].state, ShopperState::Frozen) << i;
        EXPECT_FLOAT_EQ(g.crowd.shoppers[static_cast<std::size_t>(i)].timer, 3.2f) << i;
    }
    EXPECT_EQ(g.crowd.shoppers[3].state, ShopperState::Walk) << "just out of range";
    EXPECT_EQ(g.score.stats.get(Stat::Frozen), 3);
    EXPECT_TRUE(g.score.goals[0].done);
    EXPECT_TRUE(g.score.goals[1].done);
    EXPECT_FLOAT_EQ(g.score.chaos, 45.0f + 1000.0f) << "three frozen, plus two goals";
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 6.0f);
    EXPECT_FALSE(g.mum.line.empty());
}

TEST(Scream, DuringItsCoolDownNothingHappensAtAll) {
    TestRig rig;
    Game& g = screaming_round(rig);
    g.toddler.scream_cd = 0.5f;
    do_scream(g);
    EXPECT_FLOAT_EQ(g.toddler.scream_cd, 0.5f);
    EXPECT_EQ(g.score.stats.get(Stat::Screams), 0);
    EXPECT_TRUE(g.mess.rings.empty());
    EXPECT_TRUE(g.score.pops.empty());
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 0.0f);
    EXPECT_FLOAT_EQ(g.shell.shake, 0.0f);
    EXPECT_TRUE(g.mum.line.empty());
    for (const Shopper& s : g.crowd.shoppers) EXPECT_EQ(s.state, ShopperState::Walk);
}

TEST(Scream, LungsReachFurtherAndSonicKnocksShelvesNear) {
    TestRig rig;
    Game& g = screaming_round(rig);
    g.shop.perk = Perk::Lungs;
    g.powers.power = Power::Sonic;
    // Stepping back 85 puts the fourth shopper 345 away (445 - 100), inside 350 but beyond the
    // plain reach.
    g.toddler.pp = {100, 1000};
    do_scream(g);
    EXPECT_FLOAT_EQ(g.toddler.scream_cd, 1.5f) << "sonic overrides the lungs' 9.6 s";
    EXPECT_EQ(g.score.stats.get(Stat::Frozen), 4) << "350 reaches the fourth";
    int falling = 0;
    for (const Item& it : g.round.items) {
        // Items with a negative pend do not count as falling; the final count keeps the test from
        // passing when nothing was knocked.
        if (it.pend < 0.0f) continue;
        EXPECT_LE(dist(it.p, g.toddler.pp), 0.8f * 350.0f);
        ++falling;
    }
    EXPECT_GT(falling, 0);
}
