/*
 * Follows shoppers on their routes from entering to leaving, then looks at two with habits of
 * their own: the Mall Walker, who does laps, and Security, who reacts to Mum's suspicion. Most
 * tests step update_shopper on a local shopper; the removal test needs update_play, since it
 * checks the crowd list and the restock queue.
 */
#include <gtest/gtest.h>

#include <set>

#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/round.h"
#include "test_game.h"

namespace {
// Leaves the state at its default and gives a route to a fixed spot, so the shopper starts out
// walking, with 40 s of life unless the test changes it.
Shopper walker(Game& g, const char* type, Vec2 p) {
    Shopper s;
    s.ty = &shopper_type(type);
    s.p = p;
    s.life = 40.0f;
    s.route = route(g.round, p, {185, 1000});
    return s;
}
}  // namespace

TEST(ShopperWalk, ArrivesBrowsesWandersAndLeavesWhenLifeRunsOut) {
    TestRig rig;
    Game& g = rig.free_round();
    Shopper s = walker(g, "Old Bert", {-40, 150});
    // Collects each change of state as a pair. Comparing the whole set later catches an unexpected
    // change as well as a missing one.
    std::set<std::string> seen;
    float t = 0.0f;
    for (; t < 120.0f && s.state != ShopperState::Gone; t += 0.02f) {
        const ShopperState before = s.state;
        update_shopper(g, s, 0.02f);
        if (s.state != before) seen.insert(std::string(name_of(before)) + ">" + std::string(name_of(s.state)));
        if (s.state == ShopperState::Browse) {
            // Turned to a shelf, not walking.
            EXPECT_EQ(std::abs(s.dir.x), 1.0f);
        }
    }
    EXPECT_EQ(s.state, ShopperState::Gone);
    EXPECT_GE(t, 40.0f) << "left before its life ran out";
    EXPECT_EQ(seen, (std::set<std::string>{"walk>browse", "browse>walk", "browse>leave", "leave>gone"}));
    EXPECT_TRUE(s.p.x < -30.0f || s.p.x > 750.0f || dist(s.p, nearest_exit(s.p)) < 9.0f);
}

TEST(ShopperWalk, GoneShoppersAreRemovedAndHandBackTheirJob) {
    TestRig rig;
    Game& g = rig.free_round();
    g.shell.screen = Screen::Play;
    g.crowd.shoppers.clear();
    // At x = 800 this one is already outside the store, so a single step finishes its leaving.
    Shopper a = walker(g, "Gary", {800, 150});
    a.state = ShopperState::Leave;
    a.job = 12;
    Shopper b = walker(g, "Teen", {185, 900});
    g.crowd.shoppers = {a, b};
    g.crowd.restock_scan = 1.0f;  // no scan this step, so the job waits in the queue
    update_play(g, 0.02f);
    ASSERT_EQ(g.crowd.shoppers.size(), 1u);
    EXPECT_EQ(g.crowd.shoppers[0].ty->name, "Teen");
    EXPECT_EQ(g.crowd.restock_q, std::vector<int>{12});
}

TEST(ShopperWalk, MallWalkerLapsTheCornersAndNeverBrowsesWhileItWantsToStay) {
    TestRig rig;
    Game& g = rig.free_round();
    Shopper s = walker(g, "Mall Walker", {185, 700});
    s.life = 1000.0f;
    std::vector<std::string> laps;
    // 7200 steps of 1/60 s are two minutes, and a lap takes about 30 s. A line is recorded only
    // when it differs from the last one, since it stays up for many steps.
    for (int i = 0; i < 60 * 120; ++i) {
        update_shopper(g, s, 1.0f / 60.0f);
        ASSERT_NE(s.state, ShopperState::Browse);
        if (s.say.rfind("Lap", 0) == 0 && (laps.empty() || laps.back() != s.say)) laps.push_back(s.say);
    }
    // A lap of about 4100 units at 135 units/s: a few laps in two minutes.
    ASSERT_GE(laps.size(), 3u);
    EXPECT_EQ(laps[0], "Lap 12!");
    EXPECT_EQ(laps[1], "Lap 13!");
    EXPECT_EQ(laps[2], "Lap 14!");
}

TEST(ShopperWalk, SecuritySpeedsUpAndSeesFurtherWithSuspicion) {
    TestRig rig;
    Game& g = rig.free_round();
    // One step of 0.1 s should cover 4.4 units when Mum is calm and 9.35 at full suspicion.
    for (auto [sus, speed, vis] : {std::tuple{0.0f, 44.0f, 200.0f}, {100.0f, 93.5f, 380.0f}}) {
        g.mum_watch.suspicion = sus;
        Shopper s = walker(g, "Security", {185, 400});
        s.route = {{185, 1400}};
        update_shopper(g, s, 0.1f);
        EXPECT_NEAR(s.p.y - 400.0f, speed * 0.1f, 1e-3f);
        EXPECT_FLOAT_EQ(s.vis, vis);
    }
}

TEST(ShopperWalk, SecurityClosesInOnTheToddlerButOnlyWhereItCanStand) {
    TestRig rig;
    Game& g = rig.free_round();
    g.mum_watch.suspicion = 60.0f;
    // Beside the bottom island, where a raw offset often lands inside it.
    g.toddler.pp = {290, 1700};
    int near = 0;
    // The destination is partly random, so 200 tries are made. The 0.001 s timer ends browsing in
    // the first step, which forces a new choice of route each time.
    for (int i = 0; i < 200; ++i) {
        Shopper s = walker(g, "Security", {185, 1000});
        s.state = ShopperState::Browse;
        s.timer = 0.001f;
        update_shopper(g, s, 0.02f);
        ASSERT_EQ(s.state, ShopperState::Walk);
        Vec2 dest = s.route.back();
        // 18 units is the clearance kept from solids and from the side walls, hence 18 and 702 in
        // a store 720 wide.
        for (const Rect& r : g.round.solids) ASSERT_FALSE(r.grown(18.0f).contains(dest)) << dest.x << "," << dest.y;
        ASSERT_GE(dest.x, 18.0f);
        ASSERT_LE(dest.x, 702.0f);
        near += dist(dest, g.toddler.pp) < 260.0f;
    }
    // More than three quarters must end within 260 units of the toddler; the rest may go
    // elsewhere.
    EXPECT_GT(near, 150) << "should head for the toddler";
}
