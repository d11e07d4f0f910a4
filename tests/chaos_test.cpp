/*
 * Checks the scoring rules by setting up a round's state directly, calling one scoring step and
 * reading the result back. The combo count drives the multiplier, the time allowed between knocks,
 * the tiers and the cheers. Chaos goes in through add_chaos, which raises the total, awards stars
 * with their stamps and feeds the recent sum. Steps that depend on time read the round's clock, so
 * a test sets elapsed before it calls them.
 */
#include <gtest/gtest.h>

#include "base/commas.h"
#include "content/pa_lines.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "test_game.h"

// The rows sit on both sides of the steps: half a point more for each full five knocks, so 19
// gives 1 + 3 x 0.5 = 2.5, and no more than 4 from 30 on.
TEST(Chaos, MultiplierStepsEveryFiveKnocksAndCapsAtFour) {
    TestRig rig;
    Game& g = rig.free_round();
    const std::pair<int, float> table[] = {{0, 1.0f},  {4, 1.0f},  {5, 1.5f},  {9, 1.5f},  {10, 2.0f},
                                           {19, 2.5f}, {20, 3.0f}, {29, 3.5f}, {30, 4.0f}, {75, 4.0f}};
    for (auto [combo, want] : table) {
        g.score.combo = combo;
        EXPECT_FLOAT_EQ(mult(g.score), want) << "combo " << combo;
    }
}

// The rows fit 1.4 s plus 0.02 s a knock, so 9 gives 1.58, levelling off at 2.2 from 40. Keeper
// makes the empty combo's 1.4 half as long again, 2.1.
TEST(Chaos, ComboWindowGrowsWithTheComboAndKeeperStretchesIt) {
    TestRig rig;
    Game& g = rig.free_round();
    const std::pair<int, float> table[] = {{0, 1.4f}, {9, 1.58f}, {40, 2.2f}, {90, 2.2f}};
    for (auto [combo, want] : table) {
        g.score.combo = combo;
        EXPECT_NEAR(combo_window(g), want, 1e-5f) << "combo " << combo;
    }
    g.powers.boosts = {Boost::Keeper};
    g.score.combo = 0;
    EXPECT_NEAR(combo_window(g), 2.1f, 1e-5f);
}

TEST(Chaos, ComboOfNineSurvivesAPauseOfOneAndAHalfSecondsButNotOnePointSix) {
    for (float pause : {1.5f, 1.6f}) {
        TestRig rig;
        Game& g = rig.free_round();
        g.shell.screen = Screen::Play;
        g.score.combo = 9;
        // The combo was written by hand, so its timer has to be filled by hand too, and after the
        // combo, since the window depends on it.
        g.score.combo_t = combo_window(g);
        // The small slack keeps rounding from adding a step: 30 steps make 1.5 s and 32 make 1.6
        // s, on either side of the 1.58 s window.
        for (float t = 0.0f; t < pause - 1e-4f; t += 0.05f) update_play(g, 0.05f);
        EXPECT_EQ(g.score.combo, pause < 1.58f ? 9 : 0) << "after " << pause << " s";
    }
}

TEST(Chaos, OneCallAcrossTwoThresholdsAwardsBothStarsInOrder) {
    TestRig rig;
    Game& g = rig.free_round();
    g.score.chaos = 3990.0f;
    // Takes the total from 3,990 to 10,020, past the first star and the second at 10,000 in one
    // call.
    add_chaos(g, 6030.0f);
    EXPECT_EQ(g.score.stars, 2);
    ASSERT_EQ(g.score.stamps.size(), 2u);
    EXPECT_EQ(g.score.stamps[0].s, "FUSS!");
    EXPECT_EQ(g.score.stamps[0].sub, "1 / 3 stars   next: TANTRUM at 10,000");
    EXPECT_EQ(g.score.stamps[0].stars, 1);
    EXPECT_EQ(g.score.stamps[1].s, "TANTRUM!");
    EXPECT_EQ(g.score.stamps[1].sub, "2 / 3 stars   next: SKRUMBLE at 18,000");
    EXPECT_EQ(g.score.stamps[1].stars, 2);
    // Both lines are forced; the second replaces the first.
    EXPECT_EQ(g.score.pa.s, PA_STAR[1][0]);

    add_chaos(g, 50000.0f);
    EXPECT_EQ(g.score.stars, 3);
    EXPECT_EQ(g.score.stamps.back().s, "SKRUMBLE!");
    EXPECT_EQ(g.score.stamps.back().sub, "3 / 3 stars");
    add_chaos(g, 50000.0f);
    EXPECT_EQ(g.score.stars, 3);
}

TEST(Chaos, RecentChaosCountsOnlyDeniableChaosOfTheLastWindow) {
    TestRig rig;
    Game& g = rig.free_round();
    g.round.elapsed = 10.0f;
    add_chaos(g, 40.0f);
    // Passing false adds to the total but not to the recent sum: 565 in all, of which only 65 is
    // recent.
    add_chaos(g, 500.0f, false);
    g.round.elapsed = 11.0f;
    add_chaos(g, 25.0f);
    EXPECT_FLOAT_EQ(recent_chaos(g), 65.0f);
    // The window is 2.5 s with its far end included: the 40 from second 10 still counts at 12.5
    // and is gone at 12.6.
    g.round.elapsed = 12.5f;
    EXPECT_FLOAT_EQ(recent_chaos(g), 65.0f);
    g.round.elapsed = 12.6f;
    EXPECT_FLOAT_EQ(recent_chaos(g), 25.0f);
    g.round.elapsed = 20.0f;
    EXPECT_FLOAT_EQ(recent_chaos(g), 0.0f);
    EXPECT_FLOAT_EQ(g.score.chaos, 565.0f);
}

TEST(Chaos, TiersOpenOnceAndNotInTheCountdownWhileTenthsAreCheered) {
    TestRig rig;
    Game& g = rig.free_round();
    g.score.goals = {{goal_row("combo"), 0, false}};
    g.score.combo = 10;
    combo_tier(g);
    combo_tier(g);
    g.score.combo = 11;
    combo_tier(g);
    EXPECT_EQ(g.score.tiers_hit, (std::vector<int>{10}));
    // A running end_t marks the countdown, in which reaching 20 must not open a tier.
    g.round.end_t = 1.0f;
    g.score.combo = 20;
    combo_tier(g);
    EXPECT_EQ(g.score.tiers_hit, (std::vector<int>{10}));
    g.round.end_t = 0.0f;

    g.score.combo = 29;
    combo_cheer(g);
    EXPECT_TRUE(g.score.pops.empty());
    g.score.combo = 30;
    combo_cheer(g);
    ASSERT_EQ(g.score.pops.size(), 1u);
    EXPECT_EQ(g.score.pops[0].s, "COMBO x30!");
    EXPECT_EQ(g.score.pops[0].p, g.toddler.pp - Vec2(0, 110));
    EXPECT_EQ(g.score.pops[0].size, 46);
    EXPECT_TRUE(g.score.goals[0].done);
}

TEST(Chaos, CommasGroupThousands) {
    const std::pair<long long, const char*> table[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {41200, "41,200"}, {1000000, "1,000,000"}, {-4500, "-4,500"}};
    for (auto [n, want] : table) EXPECT_EQ(commas(n), want);
}
