/*
 * Checks what finish_round makes of an ended round. ended_round sets the chaos and outcome on a
 * free round, a test adds the modes or progress it needs, and finish_round then fills
 * g.modes.result and updates g.progress, which the checks read. Calling ended_round again on the
 * same rig starts another round on the same game, so progress carries over between the two.
 */
#include <gtest/gtest.h>

#include "sim/progress/progress.h"
#include "sim/round/score_steps.h"
#include "test_game.h"

namespace {
// A free round that ended with this chaos and outcome; the end countdown has not yet finished it.
Game& ended_round(TestRig& rig, float chaos, Outcome outcome) {
    Game& g = rig.free_round();
    g.shell.screen = Screen::Play;
    g.score.chaos = chaos;
    g.round.outcome = outcome;
    return g;
}
}  // namespace

TEST(RoundResults, TotalBonusAndStickers) {
    struct Case {
        float chaos;
        Outcome outcome;
        bool finale;
        // Checkout adds a fifth of the chaos: 9345 gives 1869, so 11214, and a sticker for each 20
        // of the total makes 560. Busted has no bonus and pays one per 40, so 233. Fractions are
        // dropped: 59.9 counts as 59 plus 11. A finale checkout gets 5000 even on 0 chaos, while a
        // busted finale gets no bonus.
        int bonus, total, stickers;
    } cases[] = {
        {9345.0f, Outcome::Checkout, false, 1869, 11214, 560},
        {9345.0f, Outcome::Busted, false, 0, 9345, 233},
        {39.0f, Outcome::Busted, false, 0, 39, 0},
        {59.9f, Outcome::Checkout, false, 11, 70, 3},
        {0.0f, Outcome::Checkout, true, 5000, 5000, 250},
        {3000.0f, Outcome::Busted, true, 0, 3000, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chaos) + " " + std::string(name_of(c.outcome)) + (c.finale ? " finale" : ""));
        TestRig rig;
        Game& g = ended_round(rig, c.chaos, c.outcome);
        g.modes.finale = c.finale;
        // Non-zero starts show that the round is added to the running sums and does not overwrite
        // them.
        g.progress.stickers = 100;
        g.progress.total_chaos = 1000;
        finish_round(g);
        EXPECT_EQ(g.modes.result.bonus, c.bonus);
        EXPECT_EQ(g.modes.result.total, c.total);
        EXPECT_EQ(g.modes.result.stickers, c.stickers);
        EXPECT_EQ(g.progress.stickers, 100 + c.stickers);
        EXPECT_EQ(g.progress.total_chaos, 1000 + c.total);
        EXPECT_EQ(g.progress.rounds_played, 6);
        EXPECT_EQ(g.shell.screen, Screen::Results);
        EXPECT_FALSE(g.modes.result.line.empty());
    }
}

TEST(RoundResults, RankAndNextRank) {
    struct Case {
        int total;
        const char* rank;
        const char* next;
        // Thresholds are inclusive: 999 lacks 1 and 1000 already has the rank. The top rank has an
        // empty next and 0 to go.
        int to_next;
    } cases[] = {
        {0, "Mild Fuss", "Grumpy Gremlin", 1000},
        {999, "Mild Fuss", "Grumpy Gremlin", 1},
        {1000, "Grumpy Gremlin", "Snack Bandit", 1500},
        {24999, "Toddlerzilla", "LEGEND OF AISLE ZINDLE", 1},
        {25000, "LEGEND OF AISLE ZINDLE", "", 0},
        {90000, "LEGEND OF AISLE ZINDLE", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        TestRig rig;
        // Busted brings no bonus, so the chaos given is exactly the total that is ranked.
        Game& g = ended_round(rig, static_cast<float>(c.total), Outcome::Busted);
        finish_round(g);
        EXPECT_EQ(g.modes.result.rank, c.rank);
        EXPECT_EQ(g.modes.result.next_rank, c.next);
        EXPECT_EQ(g.modes.result.to_next, c.to_next);
    }
    EXPECT_EQ(rank_for(-5), "Mild Fuss");
}

TEST(RoundResults, BestOnlyWhenStrictlyBeaten) {
    TestRig rig;
    Game& g = ended_round(rig, 5000.0f, Outcome::Busted);
    g.progress.best = 5000;
    g.progress.aisle_best["zindle"] = 7000;
    finish_round(g);
    EXPECT_FALSE(g.modes.result.best);
    EXPECT_EQ(g.modes.result.prev_best, 5000);
    EXPECT_EQ(g.progress.best, 5000);
    EXPECT_EQ(g.progress.aisle_best["zindle"], 7000);

    // g still refers to the same game here, so the best of 5000 is the one that 5001 has to beat.
    finish_round(ended_round(rig, 5001.0f, Outcome::Busted));
    EXPECT_TRUE(g.modes.result.best);
    EXPECT_EQ(g.modes.result.prev_best, 5000);
    EXPECT_EQ(g.progress.best, 5001);
    EXPECT_TRUE(g.progress.aisles_played["zindle"]);
}

TEST(RoundResults, StarsUnlockTheNextAisleOnce) {
    TestRig rig;
    Game& g = ended_round(rig, 18000.0f, Outcome::Busted);
    // Going from 4 to 7 stars crosses the mark for the next aisle; from 7 to 10 that mark already
    // lies behind, so nothing is named again.
    g.progress.stars_ever = 4;
    g.score.stars = 3;
    finish_round(g);
    EXPECT_EQ(g.progress.stars_ever, 7);
    EXPECT_EQ(g.modes.result.stars, 3);
    EXPECT_EQ(g.modes.result.unlocked, "Frozen Foods");
    EXPECT_EQ(g.modes.result.aisle, "Aisle Zindle");

    ended_round(rig, 18000.0f, Outcome::Busted);
    g.score.stars = 3;
    finish_round(g);
    EXPECT_EQ(g.progress.stars_ever, 10);
    EXPECT_EQ(g.modes.result.unlocked, "");
}

TEST(RoundResults, GoalSummaryCountsGoalsDoneThisRound) {
    TestRig rig;
    Game& g = rig.free_round();
    g.shell.screen = Screen::Play;
    g.progress.goals_done = {"some_old_goal"};
    ASSERT_EQ(g.score.goals.size(), 3u);
    // A copy, since goal_event advances the goal in place. One event carrying the full need
    // completes it at once.
    const Goal first = g.score.goals[0];
    goal_event(g, first.g.ev, first.g.kind, first.g.need);
    g.round.outcome = Outcome::Checkout;
    finish_round(g);
    ASSERT_EQ(g.modes.result.goals.size(), 3u);
    EXPECT_TRUE(g.modes.result.goals[0].done);
    EXPECT_EQ(g.modes.result.goals[0].name, first.g.name);
    EXPECT_EQ(g.modes.result.goals[0].need, first.g.need);
    EXPECT_EQ(g.modes.result.goals[0].n, first.g.need);
    EXPECT_EQ(g.modes.result.ever, 2);
    EXPECT_EQ(g.modes.result.stats.get(Stat::Goals), 1);
}

TEST(RoundResults, DailyAndPartyHandOffs) {
    TestRig rig;
    Game& g = ended_round(rig, 2000.0f, Outcome::Busted);
    // A practice go carries the day's scored result, not its own total.
    g.modes.daily = true;
    g.modes.daily_scored = false;
    g.progress.daily_score = 8000;
    g.modes.daily_run_date = "2026-12-30";
    g.shop.perk = Perk::Noodle;
    finish_round(g);
    EXPECT_TRUE(g.modes.result.daily.present);
    EXPECT_FALSE(g.modes.result.daily.scored);
    EXPECT_EQ(g.modes.result.daily.score, 8000);
    EXPECT_EQ(g.modes.result.daily.date, "2026-12-30");
    EXPECT_EQ(g.shop.perk, Perk::Noodle);

    g.modes.daily = false;
    g.modes.party.players = 3;
    // turn counts from 0 and the result's player from 1, so turn 1 is reported as player 2.
    g.modes.party.turn = 1;
    g.modes.party.scores = {4000};
    finish_round(ended_round(rig, 2500.0f, Outcome::Busted));
    EXPECT_FALSE(g.modes.result.daily.present);
    EXPECT_TRUE(g.modes.result.party.present);
    EXPECT_EQ(g.modes.result.party.player, 2);
    EXPECT_EQ(g.modes.result.party.players, 3);
    EXPECT_EQ(g.modes.party.scores, (std::vector<int>{4000, 2500}));
    EXPECT_EQ(g.shop.perk, Perk::Noodle);
}

TEST(RoundResults, TripLegLeavesTheNextScreenToTheTrip) {
    TestRig rig;
    Game& g = ended_round(rig, 1000.0f, Outcome::Checkout);
    // Legs in the run make this round part of a trip. The result is still worked out: 1000 plus a
    // bonus of 200.
    g.modes.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
    finish_round(g);
    EXPECT_NE(g.shell.screen, Screen::Results);
    EXPECT_EQ(g.modes.result.total, 1200);
}

TEST(RoundResults, FinishedRoundIsSaved) {
    ScratchDir dir;
    {
        TestRig rig(1, dir.path);
        finish_round(ended_round(rig, 4321.0f, Outcome::Checkout));
    }
    // The first rig is gone by now, so these values can come only from dir. The bonus is 864, a
    // fifth of 4321 rounded down.
    TestRig rig(1, dir.path);
    EXPECT_EQ(rig.g().progress.rounds_played, 6);
    EXPECT_EQ(rig.g().progress.total_chaos, 4321 + 864);
    EXPECT_EQ(rig.g().progress.aisle_best["zindle"], 5185);
}
