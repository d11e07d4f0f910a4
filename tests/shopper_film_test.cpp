/*
 * Checks a Teen shopper who films the toddler: when he starts, what the posted video earns and
 * when Mum stops him. The shopper is a local value stepped by hand with update_shopper, so Mum and
 * the toddler stay where each test puts them. Chaos has to be set before filming() is called,
 * because it notes the score the video starts from.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/mum_lines.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "test_game.h"

namespace {
// A Teen filming the toddler in the top of the left lane, Mum far below.
Shopper filming(Game& g) {
    Shopper s;
    s.ty = &shopper_type("Teen");
    s.p = {185, 500};
    s.state = ShopperState::Film;
    s.timer = 4.5f;
    // The video's worth is measured from this score, so chaos made earlier earns nothing.
    s.c0 = g.score.chaos;
    s.told = true;
    s.life = 40.0f;
    g.toddler.pp = {185, 620};
    g.mum.p = {535, 1880};
    g.mum.state = MumState::Browse;
    return s;
}
}  // namespace

TEST(ShopperFilm, TheVideoGoesViralForHalfTheChaosOnCameraAtLeast150) {
    // Half of 250 is 125, which the minimum lifts to 150; half of 1000 is 500 and stands.
    for (auto [made, bonus] : {std::pair{0.0f, 150.0f}, {250.0f, 150.0f}, {1000.0f, 500.0f}}) {
        TestRig rig;
        Game& g = rig.free_round();
        g.score.chaos = 300.0f;
        Shopper s = filming(g);
        update_shopper(g, s, 0.5f);
        EXPECT_EQ(s.dir, Vec2(0, 1)) << "faces the toddler";
        g.score.chaos += made;
        // With the step above this makes eight of 0.5, or 4 s of the 4.5 on the timer; the ninth
        // ends it. Both numbers are exact in a float, so no rounding shifts the step.
        for (int i = 0; i < 7; ++i) update_shopper(g, s, 0.5f);
        EXPECT_EQ(s.state, ShopperState::Film) << "4 s in";
        update_shopper(g, s, 0.5f);
        ASSERT_EQ(s.state, ShopperState::Leave);
        EXPECT_FLOAT_EQ(g.score.chaos, 300.0f + made + bonus) << made;
        EXPECT_EQ(g.score.stats.get(Stat::Viral), 1);
        EXPECT_EQ(s.say, "posted. ur famous kid");
        EXPECT_EQ(s.route.back(), nearest_exit(s.p));
    }
}

TEST(ShopperFilm, MumCatchesTheFilmingUpCloseOrInHerLook) {
    struct Case {
        const char* what;
        Vec2 mum;
        MumState state;
        bool caught;
    };
    // The shopper stands at (185, 500), so Mum is 200 away in the first case and 400 in the next
    // three. The last is nearer, at 350, but in the other lane.
    const Case cases[] = {
        {"close by, whatever she does", {185, 700}, MumState::Browse, true},
        {"far off, browsing", {185, 900}, MumState::Browse, false},
        {"far off, looking this way", {185, 900}, MumState::Look, true},
        {"far off, hunting this way", {185, 900}, MumState::Hunt, true},
        {"looking, but the island is in the way", {535, 500}, MumState::Look, false},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.free_round();
        Shopper s = filming(g);
        g.mum.p = c.mum;
        g.mum.state = c.state;
        // Mum faces the shopper in each case, so a miss comes from distance, state or the island
        // and not from where she looks.
        g.mum.dir = (s.p - c.mum).unit();
        g.mum_watch.suspicion = 30.0f;
        update_shopper(g, s, 0.1f);
        EXPECT_EQ(s.state, c.caught ? ShopperState::Flee : ShopperState::Film) << c.what;
        if (!c.caught) continue;
        EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 50.0f) << c.what;
        EXPECT_EQ(s.say, "ok ok deleting");
        EXPECT_NE(std::find(MUM_FILM.begin(), MUM_FILM.end(), g.mum.line), MUM_FILM.end());
        EXPECT_EQ(g.score.stats.get(Stat::Viral), 0);
    }
}

TEST(ShopperFilm, TheTeenFilmsInsteadOfTellingAndOnlyOnce) {
    TestRig rig;
    Game& g = rig.free_round();
    Shopper s;
    s.ty = &shopper_type("Teen");
    s.p = {185, 1000};
    s.state = ShopperState::Browse;
    // Timer and life are long enough that neither runs out during the test.
    s.timer = 1000.0f;
    s.life = 1000.0f;
    g.toddler.pp = {185, 1050};
    g.toddler.guilty_t = 100.0f;
    g.score.chaos = 77.0f;
    // 0.3 s is enough for him to notice.
    for (int i = 0; i < 15; ++i) update_shopper(g, s, 0.02f);
    ASSERT_EQ(s.state, ShopperState::Film);
    EXPECT_TRUE(s.told);
    EXPECT_FLOAT_EQ(s.c0, 77.0f);
    EXPECT_TRUE(s.route.empty());
    EXPECT_EQ(g.score.stats.get(Stat::Spotted), 0);
    // Caught and running, it never notices again.
    g.mum.p = {185, 1150};
    // Mum is 150 away, closer than the 200 at which she catches him whatever she does.
    update_shopper(g, s, 0.02f);
    ASSERT_EQ(s.state, ShopperState::Flee);
    // Put back to walking with the toddler still guilty and near, so what holds him back is having
    // noticed once. The 50 steps make 1 s, over three times what the first notice was given.
    s.state = ShopperState::Walk;
    s.route.clear();
    for (int i = 0; i < 50; ++i) update_shopper(g, s, 0.02f);
    EXPECT_NE(s.state, ShopperState::Film);
    EXPECT_NE(s.state, ShopperState::Tattle);
}
