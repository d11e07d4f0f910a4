/*
 * Checks the two shoppers who deal in snacks: Grandma, who adds candy to the round's items near
 * the toddler, and Tyler, who eats loose food off the floor. Both act inside update_shopper and
 * work on g.round.items, so the tests read their results from that shared list and the Stolen
 * count.
 */
#include <gtest/gtest.h>

#include "sim/round/crowd.h"
#include "sim/round/round.h"
#include "shopper_fixture.h"
#include "test_game.h"

namespace {
// Shelf stock is left out, so the count covers only live items lying free in the store.
int loose(const Game& g, ItemKind kind) {
    int n = 0;
    for (const Item& it : g.round.items) n += !it.shelf && it.alive && it.kind == kind;
    return n;
}
}  // namespace

TEST(ShopperSnacks, GrandmaGivesASweetWhenTheToddlerIsNearAndInSight) {
    TestRig rig;
    Game& g = rig.free_round();
    Shopper s = standing("Grandma", {185, 1000});
    g.toddler.pp = {185, 1150};
    // 95 steps of 0.02 s are 1.9 s, and the next 10 pass the 2 s mark. After the gift, 650 steps
    // add 13 s, still under the 14 s pause, and 60 more go past it.
    for (int i = 0; i < 95; ++i) update_shopper(g, s, 0.02f);
    EXPECT_EQ(loose(g, ItemKind::Candy), 0) << "not in her first 2 s";
    for (int i = 0; i < 10; ++i) update_shopper(g, s, 0.02f);
    ASSERT_EQ(loose(g, ItemKind::Candy), 1);
    const Item& candy = g.round.items.back();
    EXPECT_NEAR(candy.p.y, g.toddler.pp.y + 36.0f, 1e-3f);
    EXPECT_LE(std::abs(candy.p.x - g.toddler.pp.x), 30.0f);
    // Then not again for 14 s.
    for (int i = 0; i < 650; ++i) update_shopper(g, s, 0.02f);
    EXPECT_EQ(loose(g, ItemKind::Candy), 1);
    for (int i = 0; i < 60; ++i) update_shopper(g, s, 0.02f);
    EXPECT_EQ(loose(g, ItemKind::Candy), 2);

    // Not from afar, not through a shelf.
    for (Vec2 toddler : {Vec2{185, 700}, Vec2{440, 500}}) {
        // A fresh Grandma each time, given 4 s so that her opening 2 s cannot be the reason. The
        // first toddler is about 221 units away, the second 160 but across the island.
        Shopper other = standing("Grandma", {280, 500});
        g.toddler.pp = toddler;
        for (int i = 0; i < 200; ++i) update_shopper(g, other, 0.02f);
    }
    EXPECT_EQ(loose(g, ItemKind::Candy), 2);
}

TEST(ShopperSnacks, TylerEatsTheNearestFloorSnackFirst) {
    TestRig rig;
    Game& g = rig.free_round();
    // Returns an index, not a reference, because a later push_back may move the whole vector.
    auto drop = [&](Vec2 p, ItemKind kind) {
        Item it = new_item(g, p, kind, {0, 1});
        it.shelf = false;
        g.round.items.push_back(it);
        return g.round.items.size() - 1;
    };
    std::size_t cookie = drop({185, 1300}, ItemKind::Cookies);
    std::size_t far_crisps = drop({185, 1500}, ItemKind::Crisps);
    drop({185, 1100}, ItemKind::Can);          // not edible
    drop({185, 1650}, ItemKind::Crisps);       // beyond 520
    g.round.items[drop({185, 950}, ItemKind::Choc)].z = 40.0f;  // still in the air
    g.toddler.pp = {185, 1310};                                 // even with the toddler right beside it
    Shopper s = standing("Tyler", {185, 1000});
    // The cookies are 300 units away and the crisps 500, so both are in reach from the start and
    // only distance settles the order.
    for (int i = 0; i < 300 && g.round.items[cookie].alive; ++i) update_shopper(g, s, 0.02f);
    EXPECT_FALSE(g.round.items[cookie].alive);
    EXPECT_TRUE(g.round.items[far_crisps].alive);
    EXPECT_EQ(g.score.stats.get(Stat::Stolen), 1);
    for (int i = 0; i < 300 && g.round.items[far_crisps].alive; ++i) update_shopper(g, s, 0.02f);
    EXPECT_FALSE(g.round.items[far_crisps].alive);
    EXPECT_EQ(g.score.stats.get(Stat::Stolen), 2);
}
