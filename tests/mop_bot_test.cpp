/*
 * Runs the mop-bot by itself through update_mop and checks where it heads, what it cleans, how it
 * gets unstuck and when it speaks. Each test lays out positions, items and slicks, sometimes with
 * a ready-made route, then reads the route, the speech and the cleaned count after one step or
 * many. Nothing else in the game is stepped, so items and the toddler stay where they were put
 * unless the bot acts on them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/mop_lines.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/mess.h"
#include "test_game.h"

namespace {
// Lies on the floor unless z is given; a z above zero leaves it in the air, where the bot must not
// clean it.
Item loose(Vec2 p, float z = 0.0f) {
    Item it;
    it.p = p;
    it.kind = ItemKind::Can;
    it.shelf = false;
    it.z = z;
    return it;
}

Slick spill(Vec2 p, SlickKind kind) {
    Slick sl;
    sl.p = p;
    sl.r = 30.0f;
    sl.kind = kind;
    return sl;
}

bool says(const std::vector<std::string>& pool, const std::string& s) {
    return std::find(pool.begin(), pool.end(), s) != pool.end();
}

// A quiet round with the shelves bare, so the mop-bot's glance finds only what a test lays out.
Game& bare_floor(TestRig& rig) {
    Game& g = rig.quiet_round();
    g.round.items.clear();
    // Parked in the left lane, far from where the tests start the bot, so that no greeting mixes
    // with the lines they check.
    g.toddler.pp = {185, 1900};
    return g;
}
}  // namespace

TEST(MopBot, HeadsForALooseItemAndMopsTheSpillsOnItsWay) {
    TestRig rig;
    Game& g = bare_floor(rig);
    g.crowd.mop.p = {535, 400};
    g.round.items = {loose({535, 1000})};
    g.mess.slicks = {spill({535, 600}, SlickKind::Splat), spill({540, 800}, SlickKind::Honey)};
    // Confirms that the honey is sticky to begin with; otherwise the check after the mopping could
    // pass without any mopping.
    ASSERT_TRUE(in_honey(g.mess, {540, 800}));

    update_mop(g, 1.0f / 60.0f);
    ASSERT_FALSE(g.crowd.mop.route.empty());
    EXPECT_EQ(g.crowd.mop.route.back(), (Vec2{535, 1000}));

    bool complained = false;
    // Ends as soon as the item is cleaned, or after 12 simulated seconds, so a stuck bot fails the
    // checks below instead of hanging the test.
    for (int i = 0; i < 60 * 12 && g.round.items[0].alive; ++i) {
        update_mop(g, 1.0f / 60.0f);
        // Remembered across steps, because the complaint may have given way to another line, or to
        // none, by the time the loop ends.
        complained = complained || says(MOP_MESS, g.crowd.mop.say);
    }
    EXPECT_TRUE(g.mess.slicks.empty()) << "both spills mopped on the way";
    EXPECT_FALSE(in_honey(g.mess, {540, 800})) << "no longer sticky there";
    EXPECT_TRUE(complained);
    EXPECT_FALSE(g.round.items[0].alive);
    EXPECT_EQ(g.score.stats.get(Stat::Cleaned), 1);
    EXPECT_GT(g.crowd.mop.busy, 0.0f);
    EXPECT_LT(g.crowd.mop.p.y, 1000.0f) << "cleaned from arm's length, not from on top";
}

TEST(MopBot, PicksOnlyLooseLivingItemsItCanReachElseALanePoint) {
    struct Case {
        const char* what;
        std::vector<Item> items;
        bool to_item;  // heads for {535, 1200}
    };
    // The bot starts at {535, 500}, so these two are only 100 away and the wedged can 505, against
    // 700 for the right target. Choosing by distance alone would fail.
    Item standing = loose({535, 600});
    standing.shelf = true;
    Item dead = loose({535, 600});
    dead.alive = false;
    std::vector<Case> cases = {
        {"a reachable loose item", {loose({535, 1200})}, true},
        {"the nearer one is wedged in the wall shelf", {loose({30, 500}), loose({535, 1200})}, true},
        {"the nearer ones stand or are gone", {standing, dead, loose({535, 1200})}, true},
        {"nothing usable", {standing, dead, loose({30, 500})}, false},
        {"no items at all", {}, false},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = bare_floor(rig);
        g.crowd.mop.p = {535, 500};
        g.round.items = c.items;
        update_mop(g, 1.0f / 60.0f);
        ASSERT_FALSE(g.crowd.mop.route.empty()) << c.what;
        Vec2 end = g.crowd.mop.route.back();
        if (c.to_item) {
            EXPECT_EQ(end, (Vec2{535, 1200})) << c.what;
        } else {
            // A lane point is one that lane_clamp leaves alone. Only the bounds are checked, as
            // the test does not rely on a particular point.
            EXPECT_EQ(end.x, lane_clamp(end.x)) << c.what << ": a lane point";
            EXPECT_GE(end.y, 260.0f) << c.what;
            EXPECT_LE(end.y, 1940.0f) << c.what;
        }
    }
}

TEST(MopBot, CleansOnlyWhatLiesOnTheFloorWithinReach) {
    TestRig rig;
    Game& g = bare_floor(rig);
    g.crowd.mop.p = {535, 1000};
    g.crowd.mop.route = {{535, 1000.5f}};  // keeps it in place this step
    Item on_shelf = loose({560, 1000});
    on_shelf.shelf = true;
    // The distances from the bot are 30, 40, 30 and 25. The last two are within reach, so only
    // their height and their shelf save them.
    g.round.items = {loose({565, 1000}), loose({535, 1040}), loose({505, 1000}, 12.0f), on_shelf};
    update_mop(g, 1.0f / 60.0f);
    EXPECT_FALSE(g.round.items[0].alive) << "30 away";
    EXPECT_TRUE(g.round.items[1].alive) << "40 away";
    EXPECT_TRUE(g.round.items[2].alive) << "still in the air";
    EXPECT_TRUE(g.round.items[3].alive) << "standing on a shelf";
    EXPECT_EQ(g.score.stats.get(Stat::Cleaned), 1);
}

TEST(MopBot, PressedAgainstAShelfItGivesUpAndMovesOn) {
    TestRig rig;
    Game& g = bare_floor(rig);
    // Closer to the right wall shelf than its body can get.
    g.crowd.mop.p = {620, 1000};
    g.crowd.mop.route = {{646, 1000}};
    for (int i = 0; i < 60 * 5; ++i) update_mop(g, 1.0f / 60.0f);
    // Still pushing at the shelf, the bot would be between about x 620 and 646, within 14 of this
    // point. More than 50 away means it took another route.
    EXPECT_GT(dist(g.crowd.mop.p, {632, 1000}), 50.0f);
}

TEST(MopBot, GreetsANearbyToddlerButNotOnEveryStep) {
    TestRig rig;
    Game& g = bare_floor(rig);
    g.crowd.mop.p = {535, 1000};
    g.toddler.pp = {535, 1040};
    // After a line ends, say_t runs on below zero and measures the silence. The first step brings
    // it to -2.6, which is too soon, and the second to -3.1, which is long enough.
    g.crowd.mop.say_t = -2.5f;
    // A waypoint right underfoot keeps it where it is for the step.
    auto step = [&g](float dt) {
        g.crowd.mop.route = {g.crowd.mop.p + Vec2{0, 0.5f}};
        update_mop(g, dt);
    };
    step(0.1f);
    EXPECT_TRUE(g.crowd.mop.say.empty()) << "spoke too recently";
    step(0.5f);
    EXPECT_TRUE(says(MOP_HELLO, g.crowd.mop.say));
    EXPECT_FLOAT_EQ(g.crowd.mop.say_t, 1.8f);
    // Wiped by hand so that any text found later must be a new greeting. The 20 steps take 4 s,
    // bringing say_t from 1.8 to about -2.2, still inside the silence.
    g.crowd.mop.say.clear();
    for (int i = 0; i < 20; ++i) step(0.2f);
    EXPECT_TRUE(g.crowd.mop.say.empty()) << "not again within its silence";
}
