#include <gtest/gtest.h>

#include "base/commas.h"
#include "content/pa_lines.h"
#include "test_game.h"

TEST(Chaos, MultiplierStepsEveryFiveKnocksAndCapsAtFour) {
    TestRig rig;
    Game& g = rig.free_round();
    const std::pair<int, float> table[] = {{0, 1.0f},  {4, 1.0f},  {5, 1.5f},  {9, 1.5f},  {10, 2.0f},
                                           {19, 2.5f}, {20, 3.0f}, {29, 3.5f}, {30, 4.0f}, {75, 4.0f}};
    for (auto [combo, want] : table) {
        g.combo = combo;
        EXPECT_FLOAT_EQ(g.mult(), want) << "combo " << combo;
    }
}

TEST(Chaos, ComboWindowGrowsWithTheComboAndKeeperStretchesIt) {
    TestRig rig;
    Game& g = rig.free_round();
    const std::pair<int, float> table[] = {{0, 1.4f}, {9, 1.58f}, {40, 2.2f}, {90, 2.2f}};
    for (auto [combo, want] : table) {
        g.combo = combo;
        EXPECT_NEAR(g.combo_window(), want, 1e-5f) << "combo " << combo;
    }
    g.boosts = {Boost::Keeper};
    g.combo = 0;
    EXPECT_NEAR(g.combo_window(), 2.1f, 1e-5f);
}

TEST(Chaos, ComboOfNineSurvivesAPauseOfOneAndAHalfSecondsButNotOnePointSix) {
    for (float pause : {1.5f, 1.6f}) {
        TestRig rig;
        Game& g = rig.free_round();
        g.screen = Screen::Play;
        g.combo = 9;
        g.combo_t = g.combo_window();
        for (float t = 0.0f; t < pause - 1e-4f; t += 0.05f) g.update_play(0.05f);
        EXPECT_EQ(g.combo, pause < 1.58f ? 9 : 0) << "after " << pause << " s";
    }
}

TEST(Chaos, OneCallAcrossTwoThresholdsAwardsBothStarsInOrder) {
    TestRig rig;
    Game& g = rig.free_round();
    g.chaos = 3990.0f;
    g.add_chaos(6030.0f);
    EXPECT_EQ(g.stars, 2);
    ASSERT_EQ(g.stamps.size(), 2u);
    EXPECT_EQ(g.stamps[0].s, "FUSS!");
    EXPECT_EQ(g.stamps[0].sub, "1 / 3 stars   next: TANTRUM at 10,000");
    EXPECT_EQ(g.stamps[0].stars, 1);
    EXPECT_EQ(g.stamps[1].s, "TANTRUM!");
    EXPECT_EQ(g.stamps[1].sub, "2 / 3 stars   next: SKRUMBLE at 18,000");
    EXPECT_EQ(g.stamps[1].stars, 2);
    // Both lines are forced; the second replaces the first.
    EXPECT_EQ(g.pa.s, PA_STAR[1][0]);

    g.add_chaos(50000.0f);
    EXPECT_EQ(g.stars, 3);
    EXPECT_EQ(g.stamps.back().s, "SKRUMBLE!");
    EXPECT_EQ(g.stamps.back().sub, "3 / 3 stars");
    g.add_chaos(50000.0f);
    EXPECT_EQ(g.stars, 3);
}

TEST(Chaos, RecentChaosCountsOnlyDeniableChaosOfTheLastWindow) {
    TestRig rig;
    Game& g = rig.free_round();
    g.elapsed = 10.0f;
    g.add_chaos(40.0f);
    g.add_chaos(500.0f, false);
    g.elapsed = 11.0f;
    g.add_chaos(25.0f);
    EXPECT_FLOAT_EQ(g.recent_chaos(), 65.0f);
    g.elapsed = 12.5f;
    EXPECT_FLOAT_EQ(g.recent_chaos(), 65.0f);
    g.elapsed = 12.6f;
    EXPECT_FLOAT_EQ(g.recent_chaos(), 25.0f);
    g.elapsed = 20.0f;
    EXPECT_FLOAT_EQ(g.recent_chaos(), 0.0f);
    EXPECT_FLOAT_EQ(g.chaos, 565.0f);
}

TEST(Chaos, TiersOpenOnceAndNotInTheCountdownWhileTenthsAreCheered) {
    TestRig rig;
    Game& g = rig.free_round();
    g.goals = {{g.goal_by_id("combo"), 0, false}};
    g.combo = 10;
    g.combo_tier();
    g.combo_tier();
    g.combo = 11;
    g.combo_tier();
    EXPECT_EQ(g.tiers_hit, (std::vector<int>{10}));
    g.end_t = 1.0f;
    g.combo = 20;
    g.combo_tier();
    EXPECT_EQ(g.tiers_hit, (std::vector<int>{10}));
    g.end_t = 0.0f;

    g.combo = 29;
    g.combo_cheer();
    EXPECT_TRUE(g.pops.empty());
    g.combo = 30;
    g.combo_cheer();
    ASSERT_EQ(g.pops.size(), 1u);
    EXPECT_EQ(g.pops[0].s, "COMBO x30!");
    EXPECT_EQ(g.pops[0].p, g.pp - Vec2(0, 110));
    EXPECT_EQ(g.pops[0].size, 46);
    EXPECT_TRUE(g.goals[0].done);
}

TEST(Chaos, CommasGroupThousands) {
    const std::pair<long long, const char*> table[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {41200, "41,200"}, {1000000, "1,000,000"}, {-4500, "-4,500"}};
    for (auto [n, want] : table) EXPECT_EQ(commas(n), want);
}
