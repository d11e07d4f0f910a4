#include <gtest/gtest.h>

#include "test_game.h"

TEST(RoundStep, FrameClampsLongStepsAndAdvancesTheRoundOnlyInPlay) {
    TestRig rig;
    Game& g = rig.free_round();
    g.screen = "play";
    g.frame(0.2f);
    EXPECT_FLOAT_EQ(g.t, 0.05f);
    EXPECT_FLOAT_EQ(g.elapsed, 0.05f);
    g.screen = "paused";
    g.frame(0.016f);
    EXPECT_FLOAT_EQ(g.elapsed, 0.05f);
    EXPECT_GT(g.t, 0.05f);
}

TEST(RoundStep, TimeOutEndsAsCheckoutAndFinishesAfterTheCountdown) {
    TestRig rig;
    Game& g = rig.free_round();
    g.screen = "play";
    g.elapsed = 149.99f;
    g.update_play(0.02f);
    EXPECT_EQ(g.outcome, "checkout");
    EXPECT_FLOAT_EQ(g.end_t, 2.4f);
    // A bust during the countdown cannot change the outcome.
    g.end_round("busted");
    EXPECT_EQ(g.outcome, "checkout");
    for (int i = 0; i < 200 && g.screen == "play"; ++i) g.update_play(0.02f);
    EXPECT_EQ(g.screen, "results");
}

TEST(RoundStep, HitstopAndBoostOfferFreezeTheRound) {
    TestRig rig;
    Game& g = rig.free_round();
    g.screen = "play";
    g.hitstop = 0.1f;
    g.update_play(0.05f);
    EXPECT_FLOAT_EQ(g.elapsed, 0.0f);
    g.hitstop = 0.0f;
    g.picking = {"a", "b", "c"};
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
    g.screen = "play";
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
    g.run.legs = {"zindle", "frozen", "checkout"};
    EXPECT_FLOAT_EQ(g.round_len(), 120.0f);
    g.finale = true;
    EXPECT_FLOAT_EQ(g.round_len(), 30.0f);
}

TEST(RoundStep, TutorialIsTheFirstRoundAndSkipsTheIntro) {
    TestRig rig;
    Game& g = rig.g();
    g.start_round();
    EXPECT_TRUE(g.tut);
    EXPECT_EQ(g.screen, "play");
    EXPECT_FLOAT_EQ(g.mum.timer, 15.0f);
    EXPECT_GE(g.tut_sec, 0);
    rig.free_round();
    EXPECT_FALSE(g.tut);
    EXPECT_EQ(g.screen, "intro");
}
