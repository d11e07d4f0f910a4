/*
 * Drives the game through whole frames and through single play steps, and checks how time passes:
 * what stops the round clock, what slows it and what runs on without it. g.frame limits the step
 * and runs the shell clocks, while update_play is called directly where only the round matters.
 * The later tests cover the wobble counter, the button list that a draw pass clears, and where the
 * camera rests at the top of the store. Tests set the screen by hand, because the round advances
 * only in Screen::Play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/boil.h"
#include "content/overlay_layout.h"
#include "sim/round/round.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"
#include "test_game.h"

TEST(RoundStep, FrameClampsLongStepsAndAdvancesTheRoundOnlyInPlay) {
    TestRig rig;
    Game& g = rig.free_round();
    g.shell.screen = Screen::Play;
    // A step of 0.2 s counts as 0.05 s, on the shell clock and the round clock alike, so a long
    // stall cannot jump the round ahead.
    g.frame(0.2f);
    EXPECT_FLOAT_EQ(g.shell.t, 0.05f);
    EXPECT_FLOAT_EQ(g.round.elapsed, 0.05f);
    g.shell.screen = Screen::Paused;
    g.frame(0.016f);
    EXPECT_FLOAT_EQ(g.round.elapsed, 0.05f);
    EXPECT_GT(g.shell.t, 0.05f);
}

TEST(RoundStep, TimeOutEndsAsCheckoutAndFinishesAfterTheCountdown) {
    TestRig rig;
    Game& g = rig.free_round();
    g.shell.screen = Screen::Play;
    // One step takes the clock to 150.01 s, just past the 150 s of a free round.
    g.round.elapsed = 149.99f;
    update_play(g, 0.02f);
    EXPECT_EQ(g.round.outcome, Outcome::Checkout);
    EXPECT_FLOAT_EQ(g.round.end_t, 2.4f);
    // A bust during the countdown cannot change the outcome.
    end_round(g, Outcome::Busted);
    EXPECT_EQ(g.round.outcome, Outcome::Checkout);
    // At 0.02 s a step, 200 steps make 4 s, well over the 2.4 s countdown, and the limit keeps a
    // stuck countdown from looping forever.
    for (int i = 0; i < 200 && g.shell.screen == Screen::Play; ++i) update_play(g, 0.02f);
    EXPECT_EQ(g.shell.screen, Screen::Results);
}

TEST(RoundStep, HitstopAndBoostOfferFreezeTheRound) {
    TestRig rig;
    Game& g = rig.free_round();
    g.shell.screen = Screen::Play;
    g.score.hitstop = 0.1f;
    update_play(g, 0.05f);
    EXPECT_FLOAT_EQ(g.round.elapsed, 0.0f);
    // Cleared first, so that the open boost offer alone has to hold the clock.
    g.score.hitstop = 0.0f;
    g.powers.picking = {Boost::Butter, Boost::Banana, Boost::Domino};
    update_play(g, 0.05f);
    EXPECT_FLOAT_EQ(g.round.elapsed, 0.0f);
    g.powers.picking.clear();
    // Slow motion runs the round at 0.3 of its speed: 0.05 * 0.3 = 0.015.
    g.score.slowmo = 1.0f;
    update_play(g, 0.05f);
    EXPECT_NEAR(g.round.elapsed, 0.015f, 1e-6f);
}

TEST(RoundStep, ReducedMotionFreezesBoilAndCancelsHitstop) {
    TestRig rig;
    Game& g = rig.free_round();
    g.settings.calm_on = true;
    g.shell.screen = Screen::Play;
    g.score.hitstop = 1.0f;
    g.score.slowmo = 1.0f;
    // The round moves by the full 0.05 s and not 0.015 s, so reduced motion overrides slow motion
    // as well as hitstop.
    g.frame(0.05f);
    EXPECT_FLOAT_EQ(g.score.hitstop, 0.0f);
    EXPECT_FLOAT_EQ(g.round.elapsed, 0.05f);
}

TEST(RoundStep, RoundLengthByMode) {
    TestRig rig;
    Game& g = rig.g();
    EXPECT_FLOAT_EQ(round_len(g.modes), 150.0f);
    g.modes.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
    EXPECT_FLOAT_EQ(round_len(g.modes), 120.0f);
    // The finale flag wins over the trip length, as the legs are still set here.
    g.modes.finale = true;
    EXPECT_FLOAT_EQ(round_len(g.modes), 30.0f);
}

TEST(RoundStep, TutorialIsTheFirstRoundAndSkipsTheIntro) {
    TestRig rig;
    Game& g = rig.g();
    // A new rig has no rounds played, which is what makes this the tutorial.
    start_round(g);
    EXPECT_TRUE(g.round.tut);
    EXPECT_EQ(g.shell.screen, Screen::Play);
    EXPECT_FLOAT_EQ(g.mum.timer, 15.0f);
    EXPECT_GE(g.round.tut_sec, 0);
    rig.free_round();
    EXPECT_FALSE(g.round.tut);
    EXPECT_EQ(g.shell.screen, Screen::Intro);
}

TEST(RoundStep, WobbleTicksEveryEighthFrameAndNotAtAllWhenCalm) {
    for (bool calm : {false, true}) {
        TestRig rig;
        Game& g = rig.g();
        g.settings.calm_on = calm;
        // The counter is global and runs on between tests, so only the difference from here means
        // anything.
        const int start = crude::boil;
        // 0.12 s is passed on the 8th frame of 1/60 s; the remainder is dropped, not carried.
        for (int i = 0; i < 64; ++i) g.frame(1.0f / 60.0f);
        EXPECT_EQ(crude::boil - start, calm ? 0 : 8) << calm;
    }
}

TEST(RoundStep, PausedRoundStandsStillWhileTheShellClocksRun) {
    TestRig rig;
    Game& g = rig.free_round();
    activate(g, Action::Go);
    // Lets some time pass before the pause, so the checks compare with a round that was really
    // running.
    g.frame(0.05f);
    g.shell.screen = Screen::Paused;
    g.input.btn_down = "resume";
    // Ten frames last 1/6 s, about 0.167 s, which is just enough for the 0.15 s button press to
    // run out.
    g.input.btn_t = 0.15f;
    g.shell.shake = 10.0f;
    g.shell.share_t = 1.0f;
    const float elapsed = g.round.elapsed;
    const Vec2 mum = g.mum.p;
    for (int i = 0; i < 10; ++i) g.frame(1.0f / 60.0f);
    EXPECT_EQ(g.round.elapsed, elapsed);
    EXPECT_EQ(g.mum.p, mum);
    EXPECT_EQ(g.input.btn_down, "");
    // Shake fades by 40 a second, so 1/6 s takes off 6.67 and leaves about 3.33.
    EXPECT_NEAR(g.shell.shake, 10.0f - 40.0f / 6.0f, 1e-4f);
    EXPECT_NEAR(g.shell.share_t, 1.0f - 1.0f / 6.0f, 1e-4f);
}

TEST(RoundStep, DrawPassDropsLastFramesButtons) {
    TestRig rig;
    Game& g = rig.g();
    register_hit(g, {0, 0, 720, 1280}, Action::Again);
    g.shell.screen = static_cast<Screen>(SCREEN_NAMES.names.size());  // past the last: a screen that draws nothing
    // The button can only vanish through the draw pass itself, since this screen adds none of its
    // own.
    g.draw();
    EXPECT_TRUE(g.input.btns.empty());
    EXPECT_EQ(hit_button(g.input, {10, 10}), nullptr);
}

TEST(RoundStep, TopOfTheStoreComesOutBelowTheHudAndGoalChips) {
    // The toddler at the top wall by the top display, Mum up there too: once the camera has
    // come to rest nothing of them is under the band or the chips, on the shortest and the
    // tallest views a phone gives.
    struct Case {
        const char* aisle;
        float vh;
        Vec2 toddler, mum;
    };
    const Case cases[] = {
        {"zindle", 1280, {250, 20}, {185, 150}}, {"zindle", 1600, {470, 20}, {420, 24}},
        {"produce", 1280, {200, 20}, {535, 22}}, {"produce", 1600, {470, 40}, {240, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.aisle) + " " + std::to_string(static_cast<int>(c.vh)));
        TestRig rig;
        Game& g = rig.quiet_round(c.aisle);
        g.pf.view_h = c.vh;
        // Keeps Mum's timer from running out during the up to 2000 frames below.
        g.mum.timer = 1e6f;
        float last = 1e9f;
        // Runs until the camera moves no more than 0.01 in a frame; the huge first value of last
        // makes sure that at least one frame is run.
        for (int f = 0; f < 2000 && std::fabs(g.round.cam_y - last) > 0.01f; ++f) {
            last = g.round.cam_y;
            // Set again before each frame, because the frame moves both of them and the camera
            // must settle on a fixed scene.
            g.toddler.pp = c.toddler;
            g.toddler.pv = {};
            g.mum.p = c.mum;
            g.mum.route.clear();
            g.mum.cart = {0, -1};
            g.frame(1.0f / 60.0f);
        }
        const float off_y = -g.round.cam_y;
        auto top_on_screen = [&](const Rect& body, Vec2 at) { return at.y + body.y + off_y; };
        const Rect display = g.round.displays.front().r;
        // With the cart pointing up, its origin is 46 - 8 = 38 above Mum's, so it can reach under
        // the chips when she does not.
        const float tops[] = {
            top_on_screen(TODDLER_BODY, g.toddler.pp),
            top_on_screen(MUM_BODY, g.mum.p),
            top_on_screen(CART_BODY, g.mum.p + g.mum.cart * 46.0f + Vec2{0, 8}),
            display.y + off_y,
        };
        for (float top : tops) EXPECT_GE(top, CHIPS_BOTTOM);
        // Seen, not pushed off the bottom either.
        EXPECT_LT(g.toddler.pp.y + off_y, c.vh - 200);
        EXPECT_LT(display.bottom() + off_y, c.vh);
    }
}
