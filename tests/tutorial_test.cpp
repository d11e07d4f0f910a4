#include <gtest/gtest.h>

#include "test_game.h"

namespace {
void finish(Game& g, const std::string& outcome = "checkout") {
    g.outcome = outcome;
    g.finish_round();
}
}  // namespace

TEST(Tutorial, OnlyTheVeryFirstRoundIsTheTutorialAndSkipsTheIntroCard) {
    TestRig rig;
    Game& g = rig.g();
    ASSERT_EQ(g.rounds_played, 0);
    g.activate("play");
    EXPECT_TRUE(g.tut);
    EXPECT_EQ(g.screen, Screen::Play);
    EXPECT_EQ(g.round_mode(), "tutorial");
    EXPECT_FLOAT_EQ(g.mum.timer, 15.0f);
    // The pointed section is the lowest of the left wall, right beside the toddler.
    ASSERT_GE(g.tut_sec, 0);
    int lowest_left = -1;
    for (const auto& [id, slots] : g.sections)
        if (slots.front().p.x < 100.0f) lowest_left = std::max(lowest_left, id);
    EXPECT_EQ(g.tut_sec, lowest_left);

    finish(g);
    EXPECT_EQ(g.rounds_played, 1);
    for (int i = 0; i < 2; ++i) {
        g.activate("again");
        EXPECT_FALSE(g.tut);
        EXPECT_EQ(g.screen, Screen::Intro);
        finish(g, "busted");
    }
}

TEST(Tutorial, QuittingTheFirstRoundGivesTheTutorialAgain) {
    ScratchDir dir;
    {
        TestRig rig(1, dir.path);
        Game& g = rig.g();
        g.activate("play");
        g.activate("pause");
        EXPECT_EQ(g.screen, Screen::Paused);
        g.activate("quit");
        EXPECT_EQ(g.screen, Screen::Title);
        EXPECT_EQ(g.rounds_played, 0);
        g.activate("play");
        EXPECT_TRUE(g.tut);
        EXPECT_EQ(g.screen, Screen::Play);
        g.activate("pause");
        g.activate("quit");
    }
    TestRig rig(1, dir.path);
    rig.g().activate("play");
    EXPECT_TRUE(rig.g().tut);
}

TEST(Tutorial, DailyAndPartyRoundsNeverRunIt) {
    TestRig rig;
    Game& g = rig.g();
    g.daily = true;
    g.start_round();
    EXPECT_FALSE(g.tut);
    EXPECT_EQ(g.screen, Screen::Intro);
    g.daily = false;
    g.party.players = 2;
    g.start_round();
    EXPECT_FALSE(g.tut);
    EXPECT_EQ(g.screen, Screen::Intro);
}
