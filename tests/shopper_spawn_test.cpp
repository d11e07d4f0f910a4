/*
 * Checks who enters the store, when, and with what random traits. Some tests call spawn_shopper or
 * pick_shopper_type directly, while the cap test lets update_play run the spawn timer down.
 * Everything random comes from g.rng, so the order of draws is part of the behaviour: the same
 * seed must give the same shoppers.
 */
#include <gtest/gtest.h>

#include "content/store_layout.h"
#include "sim/round/crowd.h"
#include "sim/round/round.h"
#include "shopper_fixture.h"
#include "test_game.h"

TEST(ShopperSpawn, DrawsTypeExitSaltPhaseAndLifeInThatOrder) {
    TestRig rig;
    Game& g = rig.free_round();
    g.crowd.shoppers.clear();
    g.mum_watch.suspicion = 50.0f;  // Security may come too
    for (int n = 0; n < 40; ++n) {
        // A copy of the generator taken before the spawn, so it yields the same numbers. Repeating
        // the draws below in the same order must rebuild the shopper; an extra, missing or swapped
        // draw in spawn_shopper shifts the values that follow it, and the next pass copies the
        // generator afresh.
        Rng mirror = g.rng;
        spawn_shopper(g);
        const Shopper& s = g.crowd.shoppers.back();

        float r = static_cast<float>(mirror.real()) * 7.4f;
        // Starts at the last type, so a draw that rounding leaves just above zero after every
        // weight is taken off still names one.
        const ShopperType* want = &shopper_types().back();
        for (const ShopperType& t : shopper_types())
            if ((r -= t.w) <= 0.0f) {
                want = &t;
                break;
            }
        Vec2 exit = EXITS[mirror.pick_index(4)];
        int salt = mirror.integer() % 900;
        float ph = static_cast<float>(mirror.real() * 6.0);
        float life = static_cast<float>(mirror.range(35.0, 60.0));

        EXPECT_EQ(s.ty, want);
        EXPECT_EQ(s.p, exit);
        EXPECT_EQ(s.salt, salt);
        EXPECT_FLOAT_EQ(s.ph, ph);
        EXPECT_FLOAT_EQ(s.life, life);
        EXPECT_EQ(s.state, ShopperState::Walk);
        // Exits left of the store have a negative x, so a shopper there faces right, into the
        // store.
        EXPECT_EQ(s.dir, exit.x < 0 ? Vec2(1, 0) : Vec2(-1, 0));
        EXPECT_EQ(s.job, -1);
        ASSERT_FALSE(s.route.empty());
    }
}

TEST(ShopperSpawn, IdenticallySeededSetUpsGiveTheSameFirstTwoShoppers) {
    auto first_two = [](uint64_t seed) {
        TestRig rig;
        // Reseeded before free_round, so every draw made in setting up the round comes from the
        // given seed.
        rig.g().rng.reseed(seed);
        rig.free_round();
        return rig.g().crowd.shoppers;
    };
    std::vector<Shopper> a = first_two(99), b = first_two(99), c = first_two(100);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    bool differs = false;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(a[i].ty, b[i].ty);
        EXPECT_EQ(a[i].p, b[i].p);
        EXPECT_EQ(a[i].salt, b[i].salt);
        EXPECT_EQ(a[i].ph, b[i].ph);
        EXPECT_EQ(a[i].life, b[i].life);
        EXPECT_EQ(a[i].route, b[i].route);
        differs = differs || a[i].salt != c[i].salt || a[i].life != c[i].life;
    }
    EXPECT_TRUE(differs) << "another seed should give other shoppers";
}

TEST(ShopperSpawn, SecurityOnlyComesWhenMumIsSuspicious) {
    TestRig rig;
    Game& g = rig.free_round();
    // The weighted pick repeated 3000 times at a set suspicion. The two calls, at 34.9 and 35.0,
    // pin the threshold from both sides.
    auto securities = [&](float suspicion) {
        g.mum_watch.suspicion = suspicion;
        int n = 0;
        for (int i = 0; i < 3000; ++i) n += pick_shopper_type(g).name == "Security";
        return n;
    };
    EXPECT_EQ(securities(34.9f), 0);
    // Weight 0.5 of 7.4: about 200 in 3000.
    int n = securities(35.0f);
    EXPECT_GT(n, 120);
    EXPECT_LT(n, 300);
}

TEST(ShopperSpawn, CapGrowsWithTimeCountsEveryoneAndRisesOnSale) {
    struct Case {
        std::optional<Twist> twist;
        float elapsed;
        int present;
        int restocking;
        bool spawns;
    };
    // The cap is 2 plus one for each full 22 s, held at 7, plus 3 on sale. At 140 s that is 2 + 6
    // = 8, cut to 7, or 10 on sale, so 9 present still lets one in and 10 does not.
    const Case cases[] = {
        {std::nullopt, 0.0f, 2, 0, false},     // 2 at the start
        {std::nullopt, 22.5f, 2, 0, true},     // one more every 22 s
        {std::nullopt, 140.0f, 6, 0, true},    // never more than 7...
        {std::nullopt, 140.0f, 7, 3, false},   // ...restock staff included
        {Twist::Sale, 0.0f, 4, 0, true},  // 3 more on sale
        {Twist::Sale, 140.0f, 9, 2, true},
        {Twist::Sale, 140.0f, 10, 0, false},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.free_round();
        g.shell.screen = Screen::Play;
        g.modes.twist = c.twist;
        g.round.elapsed = c.elapsed;
        g.crowd.shoppers.clear();
        for (int i = 0; i < c.present; ++i) {
            Shopper s = standing("Old Bert", {185, 1000});
            if (i < c.restocking) {
                s.ty = &shopper_type("Gary");
                s.state = ShopperState::Restock;
                s.job = 0;
                s.timer = 1000.0f;
            }
            g.crowd.shoppers.push_back(s);
        }
        // Less than the one 0.01 s step, so the timer runs out in this update. It is set anew even
        // when the cap turns the shopper away, which is why its range is checked in every case.
        g.round.spawn_t = 0.001f;
        update_play(g, 0.01f);
        SCOPED_TRACE(std::string(twist_name(c.twist)) + " at " + std::to_string(c.elapsed));
        EXPECT_EQ(static_cast<int>(g.crowd.shoppers.size()), c.present + (c.spawns ? 1 : 0));
        // The next spawn comes 3 to 6 s later, twice as fast on sale.
        float lo = c.twist ? 1.5f : 3.0f;
        EXPECT_GE(g.round.spawn_t, lo);
        EXPECT_LE(g.round.spawn_t, lo * 2.0f);
    }
}
