#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "test_game.h"

namespace {
Game& quiet_round(TestRig& rig, const std::string& aisle = "zindle") {
    Game& g = rig.free_round(aisle);
    g.screen = Screen::Play;
    g.shoppers.clear();
    g.goals.clear();
    return g;
}

int knocked(const Game& g) {
    int n = 0;
    for (const Item& it : g.items) n += it.alive && !it.shelf;
    return n;
}
}  // namespace

TEST(ToddlerMove, EverySpeedFactorMultipliesIn) {
    struct Case {
        const char* what;
        std::function<void(Game&)> set;
        float factor;
    };
    const Case cases[] = {
        {"nothing", [](Game&) {}, 1.0f},
        {"sugar", [](Game& g) { g.sugar_t = 1.0f; }, 1.45f},
        {"honey", [](Game& g) { g.slicks.push_back({g.pp, 44.0f, {}, SlickKind::Honey, 99, 0, 0.0f}); }, 0.5f},
        {"gagging", [](Game& g) { g.gag_self = 1.0f; }, 0.55f},
        {"holding", [](Game& g) { g.brown_hold = 0.0f; }, 0.5f},
        {"brain freeze", [](Game& g) { g.brainfreeze_t = 1.0f; }, 0.4f},
        {"zoomies", [](Game& g) { g.power = Power::Zoomies; }, 1.6f},
        {"sugar in honey while holding", [](Game& g) {
             g.sugar_t = 1.0f;
             g.brown_hold = 0.5f;
             g.slicks.push_back({g.pp, 44.0f, {}, SlickKind::Honey, 99, 0, 0.0f});
         }, 1.45f * 0.5f * 0.5f},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = quiet_round(rig);
        c.set(g);
        EXPECT_NEAR(g.toddler_speed(0.0f), 240.0f * c.factor, 1e-3f) << c.what;
    }
    TestRig rig;
    EXPECT_NEAR(quiet_round(rig, "frozen").toddler_speed(0.0f), 240.0f * 1.1f, 1e-3f);
}

TEST(ToddlerMove, RunsUpToSpeedAndFacesTheWayItRuns) {
    TestRig rig;
    Game& g = quiet_round(rig);
    rig.keys.down = {Key::Up};
    for (int i = 0; i < 60; ++i) g.update_play(1.0f / 60.0f);
    EXPECT_NEAR(g.pv.y, -240.0f, 1.0f);
    EXPECT_NEAR(g.pspeed, 240.0f, 2.0f);
    EXPECT_EQ(g.last_move, (Vec2{0, -1}));
    rig.keys.down = {Key::Left};
    for (int i = 0; i < 6; ++i) g.update_play(1.0f / 60.0f);
    EXPECT_EQ(g.pface, -1.0f);
}

TEST(ToddlerMove, OnIceItGlidesAfterLettingGoAndEachSecondCountsAsSkating) {
    TestRig rig;
    Game& g = quiet_round(rig, "frozen");
    g.goals = {Goal{g.goal_by_id("zamboni")}};
    g.pp = {185, 1900};
    // No wish at all; whenever the glide fades toward 110 it gets another shove.
    float slid = 0.0f;
    for (int i = 0; i < 610; ++i) {
        if (g.pv.length() < 120.0f) g.pv = {0, g.pp.y > 400 ? -264.0f : 264.0f};
        g.move_toddler(0.01f);
        slid += 0.01f;
    }
    EXPECT_NEAR(g.skate_acc, slid, 0.02f);
    EXPECT_EQ(g.goals[0].n, 6);
    EXPECT_TRUE(g.goals[0].done);
}

TEST(ToddlerMove, StrikeTimeOutStopsTheWishButNotTheSlide) {
    TestRig rig;
    Game& g = quiet_round(rig, "frozen");
    rig.keys.down = {Key::Up};
    g.pv = {0, -264};
    g.timeout_t = 1.2f;
    g.move_toddler(0.1f);
    EXPECT_EQ(g.last_move, (Vec2{}));
    EXPECT_NEAR(g.timeout_t, 1.1f, 1e-5f);
    EXPECT_NEAR(g.pv.y, -264.0f * std::exp(-3.2f * 0.1f), 0.01f) << "slides on with ice grip";
}

TEST(ToddlerMove, SweepKnocksOneNearItemOnlyWhenRunningFast) {
    // The left wall's column stands at x 56; (56, 995) is 39 units from (95, 1000), (56, 1025) 46.
    struct Case {
        const char* what;
        Vec2 pp;
        float speed;
        float cd;
        int knocked;
    };
    const Case cases[] = {
        {"fast, in reach", {95, 1000}, 111.0f, 0.0f, 1},
        {"at the threshold", {95, 1000}, 110.0f, 0.0f, 0},
        {"cooling down", {95, 1000}, 200.0f, 0.01f, 0},
        {"out of reach", {101, 1010}, 200.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = quiet_round(rig);
        g.pp = c.pp;
        g.pspeed = c.speed;
        g.sweep_cd = c.cd;
        g.sweep(0.016f);
        EXPECT_EQ(knocked(g), c.knocked) << c.what;
        if (c.knocked) {
            EXPECT_FLOAT_EQ(g.sweep_cd, 0.28f) << c.what;
        }
    }
}

TEST(ToddlerMove, SweepTakesTheNearestAndSkipsFallingItems) {
    TestRig rig;
    Game& g = quiet_round(rig);
    g.pp = {80, 1005};  // the item at (56, 995) is nearest, (56, 1025) next
    g.pspeed = 200.0f;
    Item* upper = nullptr;
    for (Item& it : g.items)
        if (it.p == Vec2{56, 995}) upper = &it;
    ASSERT_NE(upper, nullptr);
    upper->pend = 0.3f;
    g.sweep(0.016f);
    EXPECT_EQ(knocked(g), 1);
    EXPECT_TRUE(upper->shelf) << "a falling item is not swept again";
    g.power = Power::Zoomies;
    g.sweep_cd = 0.0f;
    g.pp = {80, 1500};
    g.sweep(0.016f);
    EXPECT_FLOAT_EQ(g.sweep_cd, 0.14f);
}

TEST(ToddlerMove, RunningIntoADisplayAboveSixtyBringsItDown) {
    for (float speed : {59.0f, 61.0f}) {
        TestRig rig;
        Game& g = quiet_round(rig);
        g.pp = {300, 2150};  // left of the bottom display, inside its 26-unit margin
        g.pv = {speed, 0};
        g.update_displays();
        bool down = speed > 60.0f;
        EXPECT_EQ(g.displays[1].knocked, down) << speed;
        EXPECT_FALSE(g.displays[0].knocked);
        if (!down) continue;
        EXPECT_FLOAT_EQ(g.chaos, 100.0f);
        EXPECT_FLOAT_EQ(g.hitstop, 0.12f);
        int falling = 0;
        for (const Item& it : g.items) {
            if (it.disp != 1) continue;
            EXPECT_GE(it.pend, 0.0f);
            EXPECT_LE(it.pend, 0.6f);
            ++falling;
        }
        EXPECT_EQ(falling, 6);
        g.update_displays();
        EXPECT_FLOAT_EQ(g.chaos, 100.0f) << "a display comes down once";
    }
}

TEST(ToddlerMove, ThePyramidOfProduceIsTheMelonBoss) {
    TestRig rig;
    Game& g = quiet_round(rig, "produce");
    g.cascade(0);
    EXPECT_FLOAT_EQ(g.chaos, 1100.0f);
    ASSERT_FALSE(g.stamps.empty());
    EXPECT_EQ(g.stamps.back().sub, "+1,000  (the melons have fallen)");
    ASSERT_FALSE(g.pops.empty());
    EXPECT_EQ(g.pops.front().s, "CLEANUP ON FRESH PRODUCE!");
}

TEST(ToddlerMove, TheBeltCarriesTheToddlerThroughTheScanner) {
    TestRig rig;
    Game& g = quiet_round(rig, "checkout");
    g.goals = {Goal{g.goal_by_id("pricecheck")}, Goal{g.goal_by_id("express")}};
    g.pp = {360, 1000};
    for (int i = 0; i < 51; ++i) g.move_toddler(0.02f);  // just over a second on the belt
    EXPECT_NEAR(g.pp.y, 1000.0f - 120.0f * 1.02f, 0.01f);
    EXPECT_EQ(g.goals[1].n, 1);
    EXPECT_EQ(g.goals[0].n, 1) << "scanned once crossing y 900";
    EXPECT_FLOAT_EQ(g.scan_cd, 2.0f);
    EXPECT_FLOAT_EQ(g.chaos, 150.0f);
}
