#include <gtest/gtest.h>

#include "test_game.h"

namespace {
// A free round that ended with this chaos and outcome; the end countdown has not yet finished it.
Game& ended_round(TestRig& rig, float chaos, Outcome outcome) {
    Game& g = rig.free_round();
    g.screen = Screen::Play;
    g.chaos = chaos;
    g.outcome = outcome;
    return g;
}
}  // namespace

TEST(RoundResults, TotalBonusAndStickers) {
    struct Case {
        float chaos;
        Outcome outcome;
        bool finale;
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
        g.finale = c.finale;
        g.stickers = 100;
        g.total_chaos = 1000;
        g.finish_round();
        EXPECT_EQ(g.result.bonus, c.bonus);
        EXPECT_EQ(g.result.total, c.total);
        EXPECT_EQ(g.result.stickers, c.stickers);
        EXPECT_EQ(g.stickers, 100 + c.stickers);
        EXPECT_EQ(g.total_chaos, 1000 + c.total);
        EXPECT_EQ(g.rounds_played, 6);
        EXPECT_EQ(g.screen, Screen::Results);
        EXPECT_FALSE(g.result.line.empty());
    }
}

TEST(RoundResults, RankAndNextRank) {
    struct Case {
        int total;
        const char* rank;
        const char* next;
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
        Game& g = ended_round(rig, static_cast<float>(c.total), Outcome::Busted);
        g.finish_round();
        EXPECT_EQ(g.result.rank, c.rank);
        EXPECT_EQ(g.result.next_rank, c.next);
        EXPECT_EQ(g.result.to_next, c.to_next);
    }
    EXPECT_EQ(Game::rank_for(-5), "Mild Fuss");
}

TEST(RoundResults, BestOnlyWhenStrictlyBeaten) {
    TestRig rig;
    Game& g = ended_round(rig, 5000.0f, Outcome::Busted);
    g.best = 5000;
    g.aisle_best["zindle"] = 7000;
    g.finish_round();
    EXPECT_FALSE(g.result.best);
    EXPECT_EQ(g.result.prev_best, 5000);
    EXPECT_EQ(g.best, 5000);
    EXPECT_EQ(g.aisle_best["zindle"], 7000);

    ended_round(rig, 5001.0f, Outcome::Busted).finish_round();
    EXPECT_TRUE(g.result.best);
    EXPECT_EQ(g.result.prev_best, 5000);
    EXPECT_EQ(g.best, 5001);
    EXPECT_TRUE(g.aisles_played["zindle"]);
}

TEST(RoundResults, StarsUnlockTheNextAisleOnce) {
    TestRig rig;
    Game& g = ended_round(rig, 18000.0f, Outcome::Busted);
    g.stars_ever = 4;
    g.stars = 3;
    g.finish_round();
    EXPECT_EQ(g.stars_ever, 7);
    EXPECT_EQ(g.result.stars, 3);
    EXPECT_EQ(g.result.unlocked, "Frozen Foods");
    EXPECT_EQ(g.result.aisle, "Aisle Zindle");

    ended_round(rig, 18000.0f, Outcome::Busted);
    g.stars = 3;
    g.finish_round();
    EXPECT_EQ(g.stars_ever, 10);
    EXPECT_EQ(g.result.unlocked, "");
}

TEST(RoundResults, GoalSummaryCountsGoalsDoneThisRound) {
    TestRig rig;
    Game& g = rig.free_round();
    g.screen = Screen::Play;
    g.goals_done = {"some_old_goal"};
    ASSERT_EQ(g.goals.size(), 3u);
    const Goal first = g.goals[0];
    g.goal_event(first.g.ev, first.g.kind, first.g.need);
    g.outcome = Outcome::Checkout;
    g.finish_round();
    ASSERT_EQ(g.result.goals.size(), 3u);
    EXPECT_TRUE(g.result.goals[0].done);
    EXPECT_EQ(g.result.goals[0].name, first.g.name);
    EXPECT_EQ(g.result.goals[0].need, first.g.need);
    EXPECT_EQ(g.result.goals[0].n, first.g.need);
    EXPECT_EQ(g.result.ever, 2);
    EXPECT_EQ(g.result.stats.get("goals"), 1);
}

TEST(RoundResults, DailyAndPartyHandOffs) {
    TestRig rig;
    Game& g = ended_round(rig, 2000.0f, Outcome::Busted);
    // A practice go carries the day's scored result, not its own total.
    g.daily = true;
    g.daily_scored = false;
    g.daily_score = 8000;
    g.daily_run_date = "2026-12-30";
    g.perk = "noodle";
    g.finish_round();
    EXPECT_TRUE(g.result.daily.present);
    EXPECT_FALSE(g.result.daily.scored);
    EXPECT_EQ(g.result.daily.score, 8000);
    EXPECT_EQ(g.result.daily.date, "2026-12-30");
    EXPECT_EQ(g.perk, "noodle");

    g.daily = false;
    g.party.players = 3;
    g.party.turn = 1;
    g.party.scores = {4000};
    ended_round(rig, 2500.0f, Outcome::Busted).finish_round();
    EXPECT_FALSE(g.result.daily.present);
    EXPECT_TRUE(g.result.party.present);
    EXPECT_EQ(g.result.party.player, 2);
    EXPECT_EQ(g.result.party.players, 3);
    EXPECT_EQ(g.party.scores, (std::vector<int>{4000, 2500}));
    EXPECT_EQ(g.perk, "noodle");
}

TEST(RoundResults, TripLegLeavesTheNextScreenToTheTrip) {
    TestRig rig;
    Game& g = ended_round(rig, 1000.0f, Outcome::Checkout);
    g.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
    g.finish_round();
    EXPECT_NE(g.screen, Screen::Results);
    EXPECT_EQ(g.result.total, 1200);
}

TEST(RoundResults, FinishedRoundIsSaved) {
    ScratchDir dir;
    {
        TestRig rig(1, dir.path);
        ended_round(rig, 4321.0f, Outcome::Checkout).finish_round();
    }
    TestRig rig(1, dir.path);
    EXPECT_EQ(rig.g().rounds_played, 6);
    EXPECT_EQ(rig.g().total_chaos, 4321 + 864);
    EXPECT_EQ(rig.g().aisle_best["zindle"], 5185);
}
