/*
 * Checks how the toddler moves and what that does to the store: speed factors, glide on ice, items
 * swept off shelves, displays brought down and the checkout belt. Tests write the toddler's
 * position, velocity or timers straight into the game, then call a single step such as
 * move_toddler, sweep or update_displays, or update_play for a whole frame. quiet_round first
 * removes the shoppers and goals so that they cannot disturb the figures; a test that needs a goal
 * puts it in afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "sim/round/mess.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "test_game.h"

namespace {
// The clearing has to follow free_round, because starting the round is what sets these lists up.
// The result refers to the game inside the rig, so the rig must outlive it.
Game& quiet_round(TestRig& rig, const std::string& aisle = "zindle") {
    Game& g = rig.free_round(aisle);
    g.shell.screen = Screen::Play;
    g.crowd.shoppers.clear();
    g.score.goals.clear();
    return g;
}

int knocked(const Game& g) {
    int n = 0;
    // Counts items that have left their place but still exist. Display stock must count as shelved
    // too, since the rows below expect 0 in a store that nobody has touched.
    for (const Item& it : g.round.items) n += it.alive && !it.shelf;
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
        {"sugar", [](Game& g) { g.toddler.sugar_t = 1.0f; }, 1.45f},
        {"honey",
         [](Game& g) {
             g.mess.slicks.push_back({g.toddler.pp, 44.0f, {}, SlickKind::Honey, 99, 0, 0.0f});
         },
         0.5f},
        {"gagging", [](Game& g) { g.toddler.gag_self = 1.0f; }, 0.55f},
        {"holding", [](Game& g) { g.toddler.brown_hold = 0.0f; }, 0.5f},
        {"brain freeze", [](Game& g) { g.toddler.brainfreeze_t = 1.0f; }, 0.4f},
        {"zoomies", [](Game& g) { g.powers.power = Power::Zoomies; }, 1.6f},
        {"sugar in honey while holding",
         [](Game& g) {
             g.toddler.sugar_t = 1.0f;
             // Zero already counts as holding, as the "holding" row shows; half a second in, the
             // factor is the same 0.5.
             g.toddler.brown_hold = 0.5f;
             g.mess.slicks.push_back({g.toddler.pp, 44.0f, {}, SlickKind::Honey, 99, 0, 0.0f});
         },
         1.45f * 0.5f * 0.5f},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = quiet_round(rig);
        c.set(g);
        // Factors multiply and do not replace each other: the last row gives 240 * 1.45 * 0.5 *
        // 0.5 = 87.
        EXPECT_NEAR(toddler_speed(g, 0.0f), 240.0f * c.factor, 1e-3f) << c.what;
    }
    TestRig rig;
    EXPECT_NEAR(toddler_speed(quiet_round(rig, "frozen"), 0.0f), 240.0f * 1.1f, 1e-3f);
}

TEST(ToddlerMove, RunsUpToSpeedAndFacesTheWayItRuns) {
    TestRig rig;
    Game& g = quiet_round(rig);
    // Stays held until the set is replaced, so every frame of the loop sees it. Up is toward
    // smaller y.
    rig.keys.down = {Key::Up};
    for (int i = 0; i < 60; ++i) update_play(g, 1.0f / 60.0f);
    EXPECT_NEAR(g.toddler.pv.y, -240.0f, 1.0f);
    EXPECT_NEAR(g.toddler.pspeed, 240.0f, 2.0f);
    EXPECT_EQ(g.toddler.last_move, (Vec2{0, -1}));
    rig.keys.down = {Key::Left};
    for (int i = 0; i < 6; ++i) update_play(g, 1.0f / 60.0f);
    EXPECT_EQ(g.toddler.pface, -1.0f);
}

TEST(ToddlerMove, OnIceItGlidesAfterLettingGoAndEachSecondCountsAsSkating) {
    TestRig rig;
    Game& g = quiet_round(rig, "frozen");
    g.score.goals = {Goal{goal_row("zamboni")}};
    g.toddler.pp = {185, 1900};
    // No wish at all; whenever the glide fades toward 110 it gets another shove.
    float slid = 0.0f;
    for (int i = 0; i < 610; ++i) {
        // Shoving at 120 keeps the speed above 110 throughout: one step of 0.01 s at the ice rate
        // of 3.2 takes 120 only to about 116. The sign turns with y so that the toddler does not
        // run out of aisle.
        if (g.toddler.pv.length() < 120.0f) g.toddler.pv = {0, g.toddler.pp.y > 400 ? -264.0f : 264.0f};
        move_toddler(g, 0.01f);
        slid += 0.01f;
    }
    EXPECT_NEAR(g.toddler.skate_acc, slid, 0.02f);
    // 610 steps make 6.1 s; the spare tenth keeps rounding in the sum from leaving the sixth
    // second uncounted.
    EXPECT_EQ(g.score.goals[0].n, 6);
    EXPECT_TRUE(g.score.goals[0].done);
}

TEST(ToddlerMove, StrikeTimeOutStopsTheWishButNotTheSlide) {
    TestRig rig;
    Game& g = quiet_round(rig, "frozen");
    rig.keys.down = {Key::Up};
    g.toddler.pv = {0, -264};
    g.mum_watch.timeout_t = 1.2f;
    move_toddler(g, 0.1f);
    // The key is still held, so an empty direction shows that the time-out discards the wish.
    EXPECT_EQ(g.toddler.last_move, (Vec2{}));
    EXPECT_NEAR(g.mum_watch.timeout_t, 1.1f, 1e-5f);
    // exp(-0.32) is about 0.726, which leaves roughly 192 of the 264.
    EXPECT_NEAR(g.toddler.pv.y, -264.0f * std::exp(-3.2f * 0.1f), 0.01f) << "slides on with ice grip";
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
    // The speed limit is strict, as 110 knocks nothing and 111 does. The cooldown of 0.01 is
    // shorter than the 0.016 step and still blocks, so the call that uses it up does not sweep.
    // From (101, 1010) both items are about 47 units away, beyond the reach.
    const Case cases[] = {
        {"fast, in reach", {95, 1000}, 111.0f, 0.0f, 1},
        {"at the threshold", {95, 1000}, 110.0f, 0.0f, 0},
        {"cooling down", {95, 1000}, 200.0f, 0.01f, 0},
        {"out of reach", {101, 1010}, 200.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = quiet_round(rig);
        g.toddler.pp = c.pp;
        g.toddler.pspeed = c.speed;
        g.toddler.sweep_cd = c.cd;
        sweep(g, 0.016f);
        EXPECT_EQ(knocked(g), c.knocked) << c.what;
        if (c.knocked) {
            EXPECT_FLOAT_EQ(g.toddler.sweep_cd, 0.28f) << c.what;
        }
    }
}

TEST(ToddlerMove, SweepTakesTheNearestAndSkipsFallingItems) {
    TestRig rig;
    Game& g = quiet_round(rig);
    g.toddler.pp = {80, 1005};  // the item at (56, 995) is nearest, (56, 1025) next
    g.toddler.pspeed = 200.0f;
    Item* upper = nullptr;
    // Looked up by its exact position, which holds because nothing has moved since the store was
    // built.
    for (Item& it : g.round.items)
        if (it.p == Vec2{56, 995}) upper = &it;
    ASSERT_NE(upper, nullptr);
    // A pend of zero or more marks an item already due to fall. With this one passed over, the
    // sweep must take the next, about 31 units away instead of 26.
    upper->pend = 0.3f;
    sweep(g, 0.016f);
    EXPECT_EQ(knocked(g), 1);
    EXPECT_TRUE(upper->shelf) << "a falling item is not swept again";
    g.powers.power = Power::Zoomies;
    // The first sweep left its own cooldown behind, which would block this one. Zoomies then
    // halves the new value from 0.28 to 0.14.
    g.toddler.sweep_cd = 0.0f;
    g.toddler.pp = {80, 1500};
    sweep(g, 0.016f);
    EXPECT_FLOAT_EQ(g.toddler.sweep_cd, 0.14f);
}

TEST(ToddlerMove, RunningIntoADisplayAboveSixtyBringsItDown) {
    // One speed on each side of the limit of 60.
    for (float speed : {59.0f, 61.0f}) {
        TestRig rig;
        Game& g = quiet_round(rig);
        g.toddler.pp = {300, 2150};  // left of the bottom display, inside its 26-unit margin
        g.toddler.pv = {speed, 0};
        update_displays(g);
        bool down = speed > 60.0f;
        EXPECT_EQ(g.round.displays[1].knocked, down) << speed;
        EXPECT_FALSE(g.round.displays[0].knocked);
        if (!down) continue;
        EXPECT_FLOAT_EQ(g.score.chaos, 100.0f);
        EXPECT_FLOAT_EQ(g.score.hitstop, 0.12f);
        int falling = 0;
        for (const Item& it : g.round.items) {
            if (it.disp != 1) continue;
            // The items do not drop together: each waits its own delay of up to 0.6 s.
            EXPECT_GE(it.pend, 0.0f);
            EXPECT_LE(it.pend, 0.6f);
            ++falling;
        }
        EXPECT_EQ(falling, 6);
        // The toddler is still at the display and still fast, so only the knocked flag prevents a
        // second payment.
        update_displays(g);
        EXPECT_FLOAT_EQ(g.score.chaos, 100.0f) << "a display comes down once";
    }
}

TEST(ToddlerMove, ThePyramidOfProduceIsTheMelonBoss) {
    TestRig rig;
    Game& g = quiet_round(rig, "produce");
    // Brings display 0 down directly, with no run-up. The total is the usual 100 for a display and
    // the 1,000 named in the stamp.
    cascade(g, 0);
    EXPECT_FLOAT_EQ(g.score.chaos, 1100.0f);
    ASSERT_FALSE(g.score.stamps.empty());
    EXPECT_EQ(g.score.stamps.back().sub, "+1,000  (the melons have fallen)");
    ASSERT_FALSE(g.score.pops.empty());
    EXPECT_EQ(g.score.pops.front().s, "CLEANUP ON FRESH PRODUCE!");
}

TEST(ToddlerMove, TheBeltCarriesTheToddlerThroughTheScanner) {
    TestRig rig;
    Game& g = quiet_round(rig, "checkout");
    g.score.goals = {Goal{goal_row("pricecheck")}, Goal{goal_row("express")}};
    g.toddler.pp = {360, 1000};
    // No key is held, so the belt does all the moving: 51 steps of 0.02 s at 120 a second carry
    // the toddler 122.4 units, from 1000 to 877.6 and past the scanner at 900.
    for (int i = 0; i < 51; ++i) move_toddler(g, 0.02f);  // just over a second on the belt
    EXPECT_NEAR(g.toddler.pp.y, 1000.0f - 120.0f * 1.02f, 0.01f);
    EXPECT_EQ(g.score.goals[1].n, 1);
    EXPECT_EQ(g.score.goals[0].n, 1) << "scanned once crossing y 900";
    // The crossing falls on step 42, and the nine steps after it leave the full 2.0, so
    // move_toddler itself does not run this cooldown down.
    EXPECT_FLOAT_EQ(g.toddler.scan_cd, 2.0f);
    EXPECT_FLOAT_EQ(g.score.chaos, 150.0f);
}
