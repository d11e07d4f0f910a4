/*
 * Checks how loose items fly, bounce, slide, break and expire, and what knocking one over does to
 * the score and the toddler's guilt. Each test starts from a quiet round, knocks an item off its
 * shelf or adds a loose one, then advances update_items by a chosen step and compares the result
 * with a worked number. One step applies both the collision and the floor drag, so many expected
 * speeds carry an exponential factor. Items are stored by value in g.round.items, so a reference
 * into it is good only until the list grows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sim/round/mess.h"
#include "sim/round/round.h"
#include "test_game.h"

namespace {
// A round in play with nobody about, so only the items under test move.

Item& loose(Game& g, ItemKind kind, Vec2 p, Vec2 v, float z, float vz) {
    Item it = new_item(g, p, kind, {1, 0});
    it.shelf = false;
    it.v = v;
    it.z = z;
    it.vz = vz;
    // The returned reference points into the list, and the next call to loose may move the storage
    // and leave it dangling.
    g.round.items.push_back(it);
    return g.round.items.back();
}

// Gives null when the round has no such item, so callers assert before using the result.
Item* first_on_shelf(Game& g, ItemKind kind) {
    for (Item& it : g.round.items)
        if (it.shelf && it.disp < 0 && it.kind == kind) return &it;
    return nullptr;
}
}  // namespace

TEST(ItemFlight, KnockLaunchesScoresAndMakesTheToddlerGuilty) {
    TestRig rig;
    Game& g = rig.quiet_round();
    Item* it = first_on_shelf(g, ItemKind::Cereal);
    ASSERT_NE(it, nullptr);
    // The knock raises the combo to 5 before scoring, and the new multiplier already applies to
    // this item: 10 * 1.5 = 15.
    g.score.combo = 4;
    knock(g, *it, {0, 0});
    EXPECT_FALSE(it->shelf);
    EXPECT_FLOAT_EQ(it->z, 22.0f);
    EXPECT_GE(it->vz, 80.0f);
    // Flies out along its face, give or take the sideways wobble.
    EXPECT_GT(it->v.dot(it->face), 139.0f);
    EXPECT_EQ(g.score.combo, 5);
    EXPECT_FLOAT_EQ(g.score.chaos, 15.0f) << "cereal's 10 at the new x1.5";
    EXPECT_FLOAT_EQ(g.mess.damages, 4.99f);
    EXPECT_EQ(g.score.stats.get(Stat::Knocked), 1);
    EXPECT_FLOAT_EQ(g.toddler.guilty_t, 2.2f);
    EXPECT_EQ(g.mum_watch.last_crime, "knocking over the cereal");
}

TEST(ItemFlight, EggsNeverBounceTheyBreakOutsideTheShelf) {
    TestRig rig;
    Game& g = rig.quiet_round();
    Item* it = first_on_shelf(g, ItemKind::Eggs);
    ASSERT_NE(it, nullptr);
    // An index is kept instead of the pointer, so the item can be looked up again after each
    // update.
    std::size_t idx = static_cast<std::size_t>(it - g.round.items.data());
    knock(g, *it, {0, 0});
    for (int i = 0; i < 200 && g.round.items[idx].alive; ++i) {
        update_items(g, 0.01f);
        EXPECT_LE(g.round.items[idx].vz, 200.0f) << "bounced back up";
    }
    ASSERT_FALSE(g.round.items[idx].alive);
    ASSERT_EQ(g.mess.slicks.size(), 1u);
    const Slick& sl = g.mess.slicks[0];
    EXPECT_EQ(sl.kind, SlickKind::Splat);
    EXPECT_FLOAT_EQ(sl.r, 26.0f);
    EXPECT_EQ(sl.col, hex(0xffd23f));
    // Eggs break where they land, but the puddle must end up on open floor, where it can be
    // stepped in.
    for (const Rect& r : g.round.solids) EXPECT_FALSE(r.contains(sl.p)) << "spill left inside a shelf";
}

TEST(ItemFlight, HardLandingKeepsTheKindsBounceAndOnlyBallsGetKicked) {
    struct Case {
        ItemKind kind;
        float keep;
        bool kicked;
    };
    for (const Case& c : {Case{ItemKind::Balls, 0.85f, true}, Case{ItemKind::Can, 0.4f, false}}) {
        TestRig rig;
        Game& g = rig.quiet_round();
        // Just above the floor and falling fast, so it lands within the first step.
        Item& it = loose(g, c.kind, {185, 1000}, {0, 0}, 0.001f, -200.0f);
        update_items(g, 0.01f);
        // Gravity acts before the landing: 200 + 11 = 211. Balls keep 0.85 of that, about 179.4,
        // and the can keeps 0.4, or 84.4.
        float impact = 200.0f + 1100.0f * 0.01f;
        EXPECT_NEAR(it.vz, impact * c.keep, 0.01f) << c.kind;
        EXPECT_FLOAT_EQ(it.sq, 0.22f) << c.kind;
        // The direction of the kick is left open, so only the speed is checked: 90 less one step
        // of drag, about 89.7.
        EXPECT_NEAR(it.v.length(), c.kicked ? 90.0f * std::exp(-0.35f * 0.01f) : 0.0f, 0.01f) << c.kind;
    }
}

TEST(ItemFlight, SoftLandingStopsAndFloorFrictionIsTheKinds) {
    TestRig rig;
    Game& g = rig.quiet_round();
    // It lands at about 61, too slow to bounce, unlike the 211 of the hard landing.
    loose(g, ItemKind::Balls, {185, 1000}, {100, 0}, 0.001f, -50.0f);
    loose(g, ItemKind::Cereal, {535, 1000}, {100, 0}, 0.0f, 0.0f);
    update_items(g, 0.01f);
    // Looked up after both items were added, because adding the second could have moved the first.
    const Item& ball = g.round.items[g.round.items.size() - 2];
    const Item& cereal = g.round.items.back();
    EXPECT_FLOAT_EQ(ball.vz, 0.0f);
    EXPECT_FLOAT_EQ(ball.sq, 0.0f) << "a soft landing does not squash";
    EXPECT_NEAR(ball.v.x, 100.0f * std::exp(-0.35f * 0.01f), 0.001f);
    EXPECT_NEAR(cereal.v.x, 100.0f * std::exp(-5.0f * 0.01f), 0.001f);
}

TEST(ItemFlight, GondolaSideHalvesXAndItsEndHalvesY) {
    TestRig rig;
    Game& g = rig.quiet_round();
    // The top gondola spans x 300 to 420, y 260 to 740.
    loose(g, ItemKind::Can, {290, 500}, {200, 0}, 0.0f, 0.0f);
    loose(g, ItemKind::Can, {360, 250}, {0, 200}, 0.0f, 0.0f);
    std::size_t n = g.round.items.size();
    // A step of 0.1 carries each can some 17 to 20 units, enough to cross the shelf edge 10 units
    // away. The can is put back where it was, and the speed along the blocked axis turns round and
    // halves, from about 173.9 to -86.9.
    update_items(g, 0.1f);
    const Item& side = g.round.items[n - 2];
    const Item& end = g.round.items[n - 1];
    float rolled = 200.0f * std::exp(-1.4f * 0.1f);
    EXPECT_EQ(side.p, (Vec2{290, 500}));
    EXPECT_NEAR(side.v.x, -0.5f * rolled, 0.01f);
    EXPECT_EQ(end.p, (Vec2{360, 250}));
    EXPECT_NEAR(end.v.y, -0.5f * rolled, 0.01f);
    EXPECT_NEAR(end.v.x, 0.0f, 1e-4f);
}

TEST(ItemFlight, WorldEdgeBouncesAndClamps) {
    TestRig rig;
    Game& g = rig.quiet_round();
    // Two units short of the limit and moving towards it at 300, so the step would overshoot by
    // far. The position is held at 2192 and the speed reversed.
    Item& it = loose(g, ItemKind::Can, {185, 2190}, {0, 300}, 0.0f, 0.0f);
    update_items(g, 0.1f);
    EXPECT_FLOAT_EQ(it.p.y, 2192.0f);
    EXPECT_LT(it.v.y, 0.0f);
}

TEST(ItemFlight, ExpiresAfterItsDebrisLife) {
    TestRig rig;
    Game& g = rig.quiet_round();
    Item& it = loose(g, ItemKind::Can, {185, 1000}, {0, 0}, 0.0f, 0.0f);
    // The steps bring the age to 23.99 and then 24.03, one on each side of the can's lifetime.
    it.age = 23.95f;
    update_items(g, 0.04f);
    EXPECT_TRUE(it.alive);
    update_items(g, 0.04f);
    EXPECT_FALSE(it.alive);
}

TEST(ItemFlight, DeadItemsArePurgedOnlyOnceMoreThan150Pile_Up) {
    for (int dead : {150, 151}) {
        TestRig rig;
        Game& g = rig.quiet_round();
        std::size_t standing = g.round.items.size();
        // The dead cans are added by hand. With 150 of them the list keeps them all, and with 151
        // the whole pile goes at once, leaving just the items that stood there before.
        for (int i = 0; i < dead; ++i) loose(g, ItemKind::Can, {185, 1000}, {}, 0, 0).alive = false;
        update_items(g, 0.01f);
        EXPECT_EQ(g.round.items.size(), dead > 150 ? standing : standing + 150) << dead;
    }
}

TEST(ItemFlight, FastMelonStrikesAWalkingShopperOnceAndBouncesBack) {
    TestRig rig;
    Game& g = rig.quiet_round();
    Shopper s;
    s.p = {200, 1000};
    s.state = ShopperState::Walk;
    g.crowd.shoppers.push_back(s);
    Item& melon = loose(g, ItemKind::Melon, {180, 1000}, {200, 0}, 0.0f, 0.0f);
    update_items(g, 0.01f);
    EXPECT_EQ(g.crowd.shoppers[0].state, ShopperState::Slip);
    EXPECT_EQ(g.score.stats.get(Stat::Bowls), 1);
    // The melon comes back at 0.3 of its speed, -60, and one step of drag takes that to about
    // -58.8.
    EXPECT_NEAR(melon.v.x, -60.0f * std::exp(-2.0f * 0.01f), 0.01f);
    ASSERT_FALSE(g.score.pops.empty());
    EXPECT_EQ(g.score.pops.back().s, "STRIKE!");
    // Sent back at it during the slip cool-down: no second strike.
    g.crowd.shoppers[0].state = ShopperState::Walk;
    // The melon is placed on the other side and aimed at the shopper again, who has been set back
    // to walking, so the cool-down is what has to prevent a second strike.
    melon.v = {-200, 0};
    melon.p = {220, 1000};
    update_items(g, 0.01f);
    EXPECT_EQ(g.score.stats.get(Stat::Bowls), 1);
}
