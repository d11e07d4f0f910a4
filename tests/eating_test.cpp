#include <gtest/gtest.h>

#include "test_game.h"

namespace {
Game& hungry_round(TestRig& rig) {
    Game& g = rig.quiet_round();
    g.pp = {185, 1000};
    return g;
}

Item& snack(Game& g, ItemKind kind, Vec2 at, float z = 0.0f) {
    Item it = g.new_item(at, kind, {1, 0});
    it.shelf = false;
    it.z = z;
    g.items.push_back(it);
    return g.items.back();
}
}  // namespace

TEST(Eating, OnlyLandedEdibleSnacksWithinReachAreEaten) {
    struct Case {
        ItemKind kind;
        Vec2 at;
        float z;
        bool eaten;
    };
    const Case cases[] = {
        {ItemKind::Crisps, {215, 1000}, 0.0f, true},
        {ItemKind::Crisps, {216, 1000}, 0.0f, false},
        {ItemKind::Crisps, {185, 1000}, 9.0f, false},
        {ItemKind::Cereal, {185, 1000}, 0.0f, false},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = hungry_round(rig);
        snack(g, c.kind, c.at, c.z);
        g.eat_snacks();
        EXPECT_EQ(!g.items.back().alive, c.eaten) << c.kind << " at " << c.at.x << "," << c.z;
        EXPECT_FLOAT_EQ(g.belly, c.eaten ? 14.0f : 0.0f);
        if (!c.eaten) continue;
        EXPECT_FLOAT_EQ(g.chaos, 3.0f);
        EXPECT_FLOAT_EQ(g.chew_t, 1.1f);
        EXPECT_EQ(g.last_crime, "eating crisps off the floor");
    }
}

TEST(Eating, CandyDuringASugarRushRestartsItAndCountsForSugarCrash) {
    TestRig rig;
    Game& g = hungry_round(rig);
    g.goals = {Goal{g.goal_by_id("sugar")}};
    snack(g, ItemKind::Candy, g.pp);
    g.eat_snacks();
    EXPECT_FLOAT_EQ(g.sugar_t, 4.0f);
    EXPECT_FALSE(g.goals[0].done) << "the first sweet only starts the rush";
    g.sugar_t = 1.0f;
    snack(g, ItemKind::Candy, g.pp);
    g.eat_snacks();
    EXPECT_FLOAT_EQ(g.sugar_t, 4.0f);
    EXPECT_TRUE(g.goals[0].done);
}

TEST(Eating, BananaLeavesAPeelLollyFreezesTheBrainAndAFullBellyIsAnnounced) {
    TestRig rig;
    Game& g = hungry_round(rig);
    g.hands = Hands::Touch;  // the announcement as a phone says it
    g.belly = 90.0f;
    snack(g, ItemKind::Banana, {190, 1000});
    g.eat_snacks();
    ASSERT_EQ(g.slicks.size(), 1u);
    EXPECT_EQ(g.slicks[0].kind, SlickKind::Peel);
    EXPECT_EQ(g.slicks[0].uses, 1);
    EXPECT_EQ(g.slicks[0].p, (Vec2{190, 1000}));
    EXPECT_FLOAT_EQ(g.belly, 100.0f);
    bool ready = false;
    for (const Pop& p : g.pops) ready = ready || p.s == "CODE BROWN READY (hold it!)";
    EXPECT_TRUE(ready);

    snack(g, ItemKind::Lolly, g.pp);
    g.eat_snacks();
    EXPECT_FLOAT_EQ(g.brainfreeze_t, 1.0f);
    EXPECT_FLOAT_EQ(g.belly, 100.0f) << "a full belly keeps eating but never overflows";
    EXPECT_EQ(g.stats.get("eaten"), 2);
}
