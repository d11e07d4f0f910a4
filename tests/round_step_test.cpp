#include <gtest/gtest.h>

#include "base/boil.h"
#include "test_game.h"

TEST(RoundStep, FrameClampsLongStepsAndAdvancesTheRoundOnlyInPlay) {
    TestRig rig;
    Game& g = rig.free_round();
    g.screen = Screen::Play;
    g.frame(0.2f);
    EXPECT_FLOAT_EQ(g.t, 0.05f);
    EXPECT_FLOAT_EQ(g.elapsed, 0.05f);
    g.screen = Screen::Paused;
    g.frame(0.016f);
    EXPECT_FLOAT_EQ(g.elapsed, 0.05f);
    EXPECT_GT(g.t, 0.05f);
}

TEST(RoundStep, TimeOutEndsAsCheckoutAndFinishesAfterTheCountdown) {
    TestRig rig;
    Game& g = rig.free_round();
    g.screen = Screen::Play;
    g.elapsed = 149.99f;
    g.update_play(0.02f);
    EXPECT_EQ(g.outcome, Outcome::Checkout);
    EXPECT_FLOAT_EQ(g.end_t, 2.4f);
    // A bust during the countdown cannot change the outcome.
    g.end_round(Outcome::Busted);
    EXPECT_EQ(g.outcome, Outcome::Checkout);
    for (int i = 0; i < 200 && g.screen == Screen::Play; ++i) g.update_play(0.02f);
    EXPECT_EQ(g.screen, Screen::Results);
}

TEST(RoundStep, HitstopAndBoostOfferFreezeTheRound) {
    TestRig rig;
    Game& g = rig.free_round();
    g.screen = Screen::Play;
    g.hitstop = 0.1f;
    g.update_play(0.05f);
    EXPECT_FLOAT_EQ(g.elapsed, 0.0f);
    g.hitstop = 0.0f;
    g.picking = {Boost::Butter, Boost::Banana, Boost::Domino};
    g.update_play(0.05f);
    EXPECT_FLOAT_EQ(g.elapsed, 0.0f);
    g.picking.clear();
    g.slowmo = 1.0f;
    g.update_play(0.05f);
    EXPECT_NEAR(g.elapsed, 0.015f, 1e-6f);
}

TEST(RoundStep, ReducedMotionFreezesBoilAndCancelsHitstop) {
    TestRig rig;
    Game& g = rig.free_round();
    g.calm_on = true;
    g.screen = Screen::Play;
    g.hitstop = 1.0f;
    g.slowmo = 1.0f;
    g.frame(0.05f);
    EXPECT_FLOAT_EQ(g.hitstop, 0.0f);
    EXPECT_FLOAT_EQ(g.elapsed, 0.05f);
}

TEST(RoundStep, RoundLengthByMode) {
    TestRig rig;
    Game& g = rig.g();
    EXPECT_FLOAT_EQ(g.round_len(), 150.0f);
    g.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
    EXPECT_FLOAT_EQ(g.round_len(), 120.0f);
    g.finale = true;
    EXPECT_FLOAT_EQ(g.round_len(), 30.0f);
}

TEST(RoundStep, TutorialIsTheFirstRoundAndSkipsTheIntro) {
    TestRig rig;
    Game& g = rig.g();
    g.start_round();
    EXPECT_TRUE(g.tut);
    EXPECT_EQ(g.screen, Screen::Play);
    EXPECT_FLOAT_EQ(g.mum.timer, 15.0f);
    EXPECT_GE(g.tut_sec, 0);
    rig.free_round();
    EXPECT_FALSE(g.tut);
    EXPECT_EQ(g.screen, Screen::Intro);
}

TEST(RoundStep, WobbleTicksEveryEighthFrameAndNotAtAllWhenCalm) {
    for (bool calm : {false, true}) {
        TestRig rig;
        Game& g = rig.g();
        g.calm_on = calm;
        const int start = crude::boil;
        // 0.12 s is passed on the 8th frame of 1/60 s; the remainder is dropped, not carried.
        for (int i = 0; i < 64; ++i) g.frame(1.0f / 60.0f);
        EXPECT_EQ(crude::boil - start, calm ? 0 : 8) << calm;
    }
}

TEST(RoundStep, PausedRoundStandsStillWhileTheShellClocksRun) {
    TestRig rig;
    Game& g = rig.free_round();
    g.activate("go");
    g.frame(0.05f);
    g.screen = Screen::Paused;
    g.btn_down = "resume";
    g.btn_t = 0.15f;
    g.shake = 10.0f;
    g.share_t = 1.0f;
    const float elapsed = g.elapsed;
    const Vec2 mum = g.mum.p;
    for (int i = 0; i < 10; ++i) g.frame(1.0f / 60.0f);
    EXPECT_EQ(g.elapsed, elapsed);
    EXPECT_EQ(g.mum.p, mum);
    EXPECT_EQ(g.btn_down, "");
    EXPECT_NEAR(g.shake, 10.0f - 40.0f / 6.0f, 1e-4f);
    EXPECT_NEAR(g.share_t, 1.0f - 1.0f / 6.0f, 1e-4f);
}

TEST(RoundStep, DrawPassDropsLastFramesButtons) {
    TestRig rig;
    Game& g = rig.g();
    g.register_hit({0, 0, 720, 1280}, "stale");
    g.screen = static_cast<Screen>(SCREEN_NAMES.names.size());  // past the last: a screen that draws nothing
    g.draw();
    EXPECT_TRUE(g.btns.empty());
    EXPECT_EQ(g.hit_button({10, 10}), "");
}
