/*
 * Checks what eat_snacks does with loose food near the toddler. Each test puts the toddler at a
 * known spot, adds items by hand and calls eat_snacks directly, without running frames, so timers
 * keep the exact values eating gave them. The effects are then read from the toddler, the score,
 * the mess and the item itself.
 */
#include <gtest/gtest.h>

#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "test_game.h"

namespace {
Game& hungry_round(TestRig& rig) {
    Game& g = rig.quiet_round();
    g.toddler.pp = {185, 1000};
    return g;
}

// Builds the item through new_item and then takes it off the shelf, since eating is about food
// lying loose. It goes to the end of the list, where the tests look for it.
Item& snack(Game& g, ItemKind kind, Vec2 at, float z = 0.0f) {
    Item it = new_item(g, at, kind, {1, 0});
    it.shelf = false;
    it.z = z;
    g.round.items.push_back(it);
    return g.round.items.back();
}
}  // namespace

TEST(Eating, OnlyLandedEdibleSnacksWithinReachAreEaten) {
    struct Case {
        ItemKind kind;
        Vec2 at;
        float z;
        bool eaten;
    };
    // The toddler stands at x = 185, so 215 is exactly 30 away and is eaten, while 216 is just out
    // of reach. The third item is close enough but still 9 up in the air, and cereal is not
    // edible.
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
        eat_snacks(g);
        EXPECT_EQ(!g.round.items.back().alive, c.eaten) << c.kind << " at " << c.at.x << "," << c.z;
        EXPECT_FLOAT_EQ(g.toddler.belly, c.eaten ? 14.0f : 0.0f);
        if (!c.eaten) continue;
        EXPECT_FLOAT_EQ(g.score.chaos, 3.0f);
        EXPECT_FLOAT_EQ(g.toddler.chew_t, 1.1f);
        EXPECT_EQ(g.mum_watch.last_crime, "eating crisps off the floor");
    }
}

TEST(Eating, CandyDuringASugarRushRestartsItAndCountsForSugarCrash) {
    TestRig rig;
    Game& g = hungry_round(rig);
    g.score.goals = {Goal{goal_row("sugar")}};
    snack(g, ItemKind::Candy, g.toddler.pp);
    eat_snacks(g);
    EXPECT_FLOAT_EQ(g.toddler.sugar_t, 4.0f);
    EXPECT_FALSE(g.score.goals[0].done) << "the first sweet only starts the rush";
    // Winding the rush down to 1 second shows that the second sweet sets it back to 4 and does not
    // add to give 5. It must stay above zero, because the goal counts a sweet eaten during a rush.
    g.toddler.sugar_t = 1.0f;
    snack(g, ItemKind::Candy, g.toddler.pp);
    eat_snacks(g);
    EXPECT_FLOAT_EQ(g.toddler.sugar_t, 4.0f);
    EXPECT_TRUE(g.score.goals[0].done);
}

TEST(Eating, BananaLeavesAPeelLollyFreezesTheBrainAndAFullBellyIsAnnounced) {
    TestRig rig;
    Game& g = hungry_round(rig);
    g.input.hands = Hands::Touch;  // the announcement as a phone says it
    // A snack adds 14, so 90 would become 104; the belly stops at 100 and that sets off the
    // announcement.
    g.toddler.belly = 90.0f;
    snack(g, ItemKind::Banana, {190, 1000});
    eat_snacks(g);
    ASSERT_EQ(g.mess.slicks.size(), 1u);
    EXPECT_EQ(g.mess.slicks[0].kind, SlickKind::Peel);
    EXPECT_EQ(g.mess.slicks[0].uses, 1);
    // The peel lies where the banana was, 5 units from the toddler, not under the toddler.
    EXPECT_EQ(g.mess.slicks[0].p, (Vec2{190, 1000}));
    EXPECT_FLOAT_EQ(g.toddler.belly, 100.0f);
    bool ready = false;
    for (const Pop& p : g.score.pops) ready = ready || p.s == "CODE BROWN READY (hold it!)";
    EXPECT_TRUE(ready);

    snack(g, ItemKind::Lolly, g.toddler.pp);
    eat_snacks(g);
    EXPECT_FLOAT_EQ(g.toddler.brainfreeze_t, 1.0f);
    EXPECT_FLOAT_EQ(g.toddler.belly, 100.0f) << "a full belly keeps eating but never overflows";
    EXPECT_EQ(g.score.stats.get(Stat::Eaten), 2);
}
