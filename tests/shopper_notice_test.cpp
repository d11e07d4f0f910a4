/*
 * Follows a report from first sight to Mum's ear. The early tests ask sees directly; later ones
 * step update_shopper, where sight and a running toddler.guilty_t together raise notice until the
 * state turns to Tattle, and the tattler's arrival then raises mum_watch.suspicion. The last test
 * runs the same chain through update_play, with the shopper in the crowd.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/mum_lines.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/round.h"
#include "shopper_fixture.h"
#include "test_game.h"

namespace {
bool in_pool(const std::vector<std::string>& pool, const std::string& line) {
    return std::find(pool.begin(), pool.end(), line) != pool.end();
}
}  // namespace

TEST(ShopperNotice, SightCombinesHearingConeAndShelves) {
    const Vec2 up{0, -1}, down{0, 1};
    struct Case {
        const char* what;
        const char* type;
        Vec2 at, dir, toddler;
        const char* aisle;
        bool seen;
    };
    // Behind its back Old Bert hears at 110 units but not at 150, yet at the checkout still at
    // 190. In the angle case the toddler is 160 across and 50 down, about 73 degrees off the
    // facing though only 168 units away. Gary's checkout case spans 140 units, within hearing
    // there, so only the island explains the miss.
    const Case cases[] = {
        {"close behind is heard", "Old Bert", {185, 1000}, up, {185, 1110}, "zindle", true},
        {"further behind is not", "Old Bert", {185, 1000}, up, {185, 1150}, "zindle", false},
        {"ahead within the cone", "Old Bert", {185, 1000}, down, {185, 1190}, "zindle", true},
        {"ahead beyond its vision", "Old Bert", {185, 1000}, down, {185, 1250}, "zindle", false},
        {"a sharper eye sees further", "Coupon Lady", {185, 1000}, down, {185, 1250}, "zindle", true},
        {"outside the cone's angle", "Coupon Lady", {100, 1000}, down, {260, 1050}, "zindle", false},
        {"not through the island", "Gary", {280, 500}, {1, 0}, {440, 500}, "zindle", false},
        {"nor heard through it", "Gary", {290, 1480}, up, {430, 1480}, "checkout", false},
        {"the checkout hears further", "Old Bert", {185, 1000}, up, {185, 1190}, "checkout", true},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.free_round(c.aisle);
        Shopper s = standing(c.type, c.at, c.dir);
        g.toddler.pp = c.toddler;
        EXPECT_EQ(sees(g, s, g.toddler.pp), c.seen) << c.what;
    }
}

TEST(ShopperNotice, FlourAndThePacifierHideTheToddler) {
    TestRig rig;
    Game& g = rig.free_round();
    Shopper s = standing("Old Bert", {185, 1000}, {0, 1});
    g.toddler.pp = {185, 1050};
    ASSERT_TRUE(sees(g, s, g.toddler.pp));
    // The pacifier works by position: asked about the toddler's exact point, sees says no, while a
    // point one unit lower counts as floor.
    g.powers.power = Power::Pacifier;
    EXPECT_FALSE(sees(g, s, g.toddler.pp));
    // Only the toddler is hidden, not the floor around it.
    EXPECT_TRUE(sees(g, s, g.toddler.pp + Vec2{0, 1}));
    g.powers.power.reset();
    FlourCloud f;
    // The cloud's centre lies 30 units beyond the toddler, so it hides by covering the spot, not
    // by standing between the two.
    f.p = {185, 1080};
    f.t = 1.0f;
    g.mess.flours.push_back(f);
    EXPECT_FALSE(sees(g, s, g.toddler.pp));
    g.mess.flours.back().t = 99.0f;  // settled
    EXPECT_TRUE(sees(g, s, g.toddler.pp));
}

TEST(ShopperNotice, OnlyGuiltSeenForAQuarterSecondSendsThemToMum) {
    TestRig rig;
    Game& g = rig.free_round();
    g.toddler.pp = {185, 1060};
    Shopper s = standing("Gym Bro", {185, 1000}, {0, 1});

    // Behaving: watching does not count.
    for (int i = 0; i < 50; ++i) update_shopper(g, s, 0.02f);
    EXPECT_EQ(s.state, ShopperState::Browse);
    EXPECT_FLOAT_EQ(s.notice, 0.0f);

    g.toddler.guilty_t = 2.0f;
    g.mum_watch.last_crime = "knocking over the eggs";
    // 12 steps of 0.02 s give 0.24 s, under the quarter second; the two after the checks reach
    // 0.28 s, clearly over it.
    for (int i = 0; i < 12; ++i) update_shopper(g, s, 0.02f);
    EXPECT_EQ(s.state, ShopperState::Browse) << "0.24 s is not long enough";
    EXPECT_GT(s.notice, 0.2f);
    update_shopper(g, s, 0.02f);
    update_shopper(g, s, 0.02f);
    EXPECT_EQ(s.state, ShopperState::Tattle);
    EXPECT_EQ(s.say, "!");
    EXPECT_FALSE(s.route.empty());
    EXPECT_EQ(s.route.back(), g.mum.p);
    EXPECT_EQ(g.score.stats.get(Stat::Spotted), 1);
    EXPECT_EQ(g.mum_watch.crimes["knocking over the eggs"], 1);
    EXPECT_FALSE(s.told) << "has not told Mum yet";

    // Out of sight, the notice wears off again.
    Shopper t = standing("Gym Bro", {185, 1000}, {0, 1});
    t.notice = 0.2f;
    g.toddler.pp = {535, 1800};
    update_shopper(g, t, 0.05f);
    // Notice drains in real time: 0.2 less one step of 0.05 s is 0.15.
    EXPECT_NEAR(t.notice, 0.15f, 1e-5f);
}

TEST(ShopperNotice, SomeNeverNotice) {
    TestRig rig;
    Game& g = rig.free_round();
    g.toddler.pp = {185, 1060};
    Shopper grandma = standing("Grandma", {185, 1000}, {0, 1});
    Shopper tyler = standing("Tyler", {185, 1000}, {0, 1});
    Shopper told = standing("Gym Bro", {185, 1000}, {0, 1});
    told.told = true;
    g.toddler.guilty_t = 100.0f;
    // 2 s of guilt in plain view is eight times what a Gym Bro needs, so a notice still at zero
    // shows these three are left out altogether, not merely slow.
    for (int i = 0; i < 100; ++i)
        for (Shopper* s : {&grandma, &tyler, &told}) update_shopper(g, *s, 0.02f);
    for (Shopper* s : {&grandma, &tyler, &told}) {
        EXPECT_EQ(s->state, ShopperState::Browse) << s->ty->name;
        EXPECT_FLOAT_EQ(s->notice, 0.0f) << s->ty->name;
    }
    EXPECT_EQ(g.score.stats.get(Stat::Spotted), 0);
}

TEST(ShopperNotice, TattleReachesMumAndRaisesHerSuspicion) {
    TestRig rig;
    Game& g = rig.free_round();
    g.mum.p = {535, 1400};
    g.mum_watch.suspicion = 10.0f;
    g.mum_watch.last_crime = "screaming";
    Shopper s = standing("Coupon Lady", {185, 900}, {0, 1});
    s.state = ShopperState::Tattle;
    s.route = route(g.round, s.p, g.mum.p);
    int steps = 0;
    // The limit of 2000 steps, or 40 s, keeps a tattler that never arrives from hanging the test.
    // Mum moves 300 units after 2 s, so a route fixed at the start would end short of her.
    while (s.state == ShopperState::Tattle && steps < 2000) {
        update_shopper(g, s, 0.02f);
        ++steps;
        // Mum wanders off; the tattler follows her.
        if (steps == 100) g.mum.p = {535, 1700};
    }
    ASSERT_EQ(s.state, ShopperState::Leave);
    EXPECT_LE(dist(s.p, g.mum.p), 70.0f);
    // About 900 units at 1.5 x 66 units/s.
    EXPECT_LT(steps * 0.02f, 12.0f);
    // Coupon Lady's word adds 40, taking 10 to 50.
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 50.0f);
    EXPECT_EQ(g.score.stats.get(Stat::Tattles), 1);
    EXPECT_EQ(g.mum_watch.crimes["screaming"], 1);
    EXPECT_TRUE(s.told);
    EXPECT_TRUE(in_pool(MUM_HEARD, g.mum.line)) << g.mum.line;
    EXPECT_EQ(s.route.back(), nearest_exit(s.p));

    // Suspicion stops at 100.
    g.mum_watch.suspicion = 90.0f;
    // Already 40 units from Mum, close enough to tell her in the very first step.
    Shopper t = standing("Gary", g.mum.p + Vec2{0, -40}, {0, 1});
    t.state = ShopperState::Tattle;
    update_shopper(g, t, 0.02f);
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 100.0f);
}

TEST(ShopperNotice, AFrozenTattlerHasNotToldAndNoticesAgain) {
    TestRig rig;
    Game& g = rig.free_round();
    g.toddler.pp = {185, 1060};
    Shopper s = standing("Old Bert", {185, 1000}, {0, 1});
    s.state = ShopperState::Frozen;
    s.timer = 0.01f;
    g.toddler.guilty_t = 100.0f;
    update_shopper(g, s, 0.02f);
    EXPECT_EQ(s.state, ShopperState::Walk);
    // One step outlasts the 0.01 s timer and thaws the shopper; up to 0.4 s of walking then leaves
    // room for the quarter second of notice.
    for (int i = 0; i < 20 && s.state == ShopperState::Walk; ++i) update_shopper(g, s, 0.02f);
    EXPECT_EQ(s.state, ShopperState::Tattle);
}

TEST(ShopperNotice, InTheRoundAWitnessRunsToMumAndTellsHer) {
    TestRig rig;
    Game& g = rig.free_round();
    g.shell.screen = Screen::Play;
    g.crowd.shoppers = {standing("Gym Bro", {185, 1000}, {0, 1})};
    // Far beyond the 10 s this test can run, so no newcomer joins and adds a sighting of its own.
    g.round.spawn_t = 1000.0f;
    g.toddler.pp = {185, 1080};
    g.mum.p = {185, 1500};
    g.mum.timer = 100.0f;  // keeps browsing
    float before = 0.0f;
    for (int i = 0; i < 600 && g.score.stats.get(Stat::Tattles) == 0; ++i) {
        g.toddler.guilty_t = 1.0f;
        // Taken just ahead of each update, so after the loop the difference covers only the step
        // in which Mum was told.
        before = g.mum_watch.suspicion;
        update_play(g, 1.0f / 60.0f);
    }
    ASSERT_EQ(g.score.stats.get(Stat::Tattles), 1);
    EXPECT_EQ(g.score.stats.get(Stat::Spotted), 1);
    // Gym Bro adds 30; Mum's own decay takes a sliver off in the same step.
    EXPECT_NEAR(g.mum_watch.suspicion - before, 30.0f, 0.1f);
    EXPECT_EQ(g.crowd.shoppers[0].state, ShopperState::Leave);
}
