/*
 * Checks how a round's goals are drawn and how events move them on. The draw tests set up the
 * saved progress, mode and seed, then let a round start or call pick_goals again, since the draw
 * reads that state when it runs. The event tests overwrite g.score.goals with chosen rows and fire
 * goal_event, then read the progress, chaos, stats and stamps it leaves. A helper walks the items
 * of a built store to judge whether a drawn goal can be finished there.
 */
#include <gtest/gtest.h>

#include "content/aisles.h"
#include "content/goals.h"
#include "content/items.h"
#include "content/twists.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "test_game.h"

namespace {
// The ids come in slot order, so comparing two of these vectors also checks the order; a test that
// doesn't care about order turns them into sets.
std::vector<std::string> ids(const Game& g) {
    std::vector<std::string> out;
    for (const Goal& goal : g.score.goals) out.emplace_back(goal.g.id);
    return out;
}
}  // namespace

TEST(Goals, FirstRoundsGetTheFixedThreeUntilAGoalIsDone) {
    const std::vector<std::string> first = {"peekaboo", "topple", "snack"};
    for (const char* aisle : {"zindle", "frozen", "checkout"})
        for (uint64_t seed : {1u, 2u, 3u}) {
            // A new rig for each seed keeps the progress empty, so no goal done in an earlier pass
            // can end the newcomer's fixed set.
            TestRig rig(seed);
            EXPECT_EQ(ids(rig.free_round(aisle)), first) << aisle << " seed " << seed;
        }
    TestRig rig;
    Game& g = rig.free_round();
    ASSERT_EQ(g.score.goals.size(), 3u);
    EXPECT_EQ(g.score.goals[0].g.name, "Hide In Plain Sight");
    EXPECT_EQ(g.score.goals[1].g.name, "Gravity Is A Suggestion");
    EXPECT_EQ(g.score.goals[2].g.name, "Snack Attack");

    // Daily and party rounds draw from the whole pool even for a newcomer.
    int fixed = 0;
    // A draw from the pool may land on the fixed three by chance, so the test asks only that five
    // seeds don't all give them.
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        g.rng.reseed(seed);
        // The same round draws again with progress still empty, so the daily flag is what lifts
        // the fixed three.
        g.modes.daily = true;
        pick_goals(g);
        fixed += ids(g) == first;
    }
    EXPECT_LT(fixed, 5);
}

TEST(Goals, FreshGoalsComeBeforeDoneOnes) {
    TestRig rig;
    Game& g = rig.free_round();
    // Three fresh goals for three slots: each seed must return exactly these, and only their order
    // may differ, hence the comparison as sets.
    const std::set<std::string> fresh = {"granny", "melons", "viral"};
    for (const GoalDef& row : GOALS)
        if (!fresh.count(std::string(row.id))) g.progress.goals_done.insert(std::string(row.id));
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        g.rng.reseed(seed);
        pick_goals(g);
        std::vector<std::string> got = ids(g);
        EXPECT_EQ(std::set<std::string>(got.begin(), got.end()), fresh) << "seed " << seed;
    }
}

TEST(Goals, ThemedAislesLeadWithTwoOfTheirOwn) {
    for (const char* aisle : {"frozen", "produce", "checkout"})
        for (uint64_t seed : {1u, 7u}) {
            TestRig rig(seed);
            // One goal done ends the fixed three, which would otherwise fill the slots. It has to
            // be set before free_round, which draws the goals.
            rig.g().progress.goals_done = {"peekaboo"};
            Game& g = rig.free_round(aisle);
            ASSERT_EQ(g.score.goals.size(), 3u);
            EXPECT_EQ(g.score.goals[0].g.aisle, aisle);
            EXPECT_EQ(g.score.goals[1].g.aisle, aisle);
            EXPECT_EQ(g.score.goals[2].g.aisle, "") << aisle;
        }
}

// Whether the store as built holds what the goal needs: the kind its event names, flour for flour
// clouds, candy (or any snack on a free-samples day) for a second sugar rush.
bool store_can_complete(const Game& g, const GoalDef& goal) {
    std::set<ItemKind> kinds;
    bool edible = false;
    for (const Item& it : g.round.items) {
        kinds.insert(it.kind);
        edible = edible || item_def(it.kind).edible > 0;
    }
    // A goal that names a kind is judged by that kind alone, so the event checks below only see
    // goals without one.
    if (goal.kind) return kinds.count(*goal.kind) > 0;
    if (goal.ev == GoalEvent::Flour) return kinds.count(ItemKind::Flour) > 0;
    if (goal.ev == GoalEvent::Eat) return edible;
    if (goal.ev == GoalEvent::Sugar2) return g.modes.twist == Twist::Sugar ? edible : kinds.count(ItemKind::Candy) > 0;
    return true;
}

TEST(Goals, OnlyGoalsTheStoreCanCompleteAreOffered) {
    std::vector<std::optional<Twist>> twists = {std::nullopt};
    // The cast relies on the TWISTS rows standing in the order of the Twist values, from 0 up.
    for (std::size_t i = 0; i < TWISTS.size(); ++i) twists.emplace_back(static_cast<Twist>(i));
    TestRig rig;
    Game& g = rig.g();
    g.progress.goals_done = {"peekaboo"};
    g.progress.rounds_played = 5;
    for (const AisleDef& a : aisles())
        for (const std::optional<Twist> twist : twists)
            for (uint64_t seed = 1; seed <= 30; ++seed) {
                SCOPED_TRACE(std::string(a.id) + " twist '" + std::string(twist_name(twist)) + "' seed " + std::to_string(seed));
                g.rng.reseed(seed);
                g.round.aisle = aisle_named(a.id);
                // Wipes the party left by the pass before. Without it the first, twistless pass of
                // the next aisle would still carry the last twist.
                g.modes.party = PartyState{};
                if (twist) {
                    // A party round is how a free player meets a twist.
                    g.modes.party.players = 2;
                    g.modes.party.aisle = g.round.aisle;
                    g.modes.party.seed = seed;
                    g.modes.party.twist = twist;
                }
                // Builds the store and draws the goals from the seed, aisle and party set above,
                // so all of those must come first.
                start_round(g);
                ASSERT_EQ(g.score.goals.size(), 3u);
                for (const Goal& goal : g.score.goals) EXPECT_TRUE(store_can_complete(g, goal.g)) << goal.g.id;
            }
}

TEST(Goals, AGoalCompletesExactlyOnce) {
    TestRig rig;
    Game& g = rig.free_round();
    // The snack goal starts one short of its 10, so a single Eat finishes it: 9 + 1 = 10.
    g.score.goals = {{goal_row("snack"), 9, false}, {goal_row("peekaboo"), 0, false}};
    goal_event(g, GoalEvent::Eat);
    EXPECT_TRUE(g.score.goals[0].done);
    EXPECT_EQ(g.score.goals[0].n, 10);
    EXPECT_FLOAT_EQ(g.score.chaos, 500.0f);
    EXPECT_EQ(g.score.stats.get(Stat::Goals), 1);
    EXPECT_TRUE(g.progress.goals_done.count("snack"));
    ASSERT_EQ(g.score.stamps.size(), 1u);
    EXPECT_EQ(g.score.stamps[0].s, "MISCHIEF DONE!");
    EXPECT_EQ(g.score.stamps[0].sub, "Snack Attack  +500");
    EXPECT_TRUE(g.score.recent.empty());

    // Five more would make 15, but a finished goal takes no more events, so count, chaos, stat and
    // stamps stay as they were.
    goal_event(g, GoalEvent::Eat, 5);
    EXPECT_EQ(g.score.goals[0].n, 10);
    EXPECT_FLOAT_EQ(g.score.chaos, 500.0f);
    EXPECT_EQ(g.score.stats.get(Stat::Goals), 1);
    EXPECT_EQ(g.score.stamps.size(), 1u);
    EXPECT_FALSE(g.score.goals[1].done);
}

TEST(Goals, OneEventAdvancesEveryMatchingGoalAndCapsProgress) {
    TestRig rig;
    Game& g = rig.free_round();
    g.score.goals = {{goal_row("topple"), 0, false}, {goal_row("stomp"), 0, false}, {goal_row("snack"), 0, false}};
    // Nine topples finish both topple goals in one call. The second needs 5 and stops there
    // instead of showing 9.
    goal_event(g, GoalEvent::Topple, 9);
    EXPECT_TRUE(g.score.goals[0].done);
    EXPECT_TRUE(g.score.goals[1].done);
    EXPECT_EQ(g.score.goals[1].n, 5);
    EXPECT_EQ(g.score.goals[2].n, 0);
    // Two goals at 500 each.
    EXPECT_FLOAT_EQ(g.score.chaos, 1000.0f);
    EXPECT_EQ(g.score.stamps.size(), 2u);
}

TEST(Goals, AnEventOfAKindAdvancesOnlyTheGoalsOfThatKind) {
    TestRig rig;
    Game& g = rig.free_round();
    g.score.goals = {
        {goal_row("snack"), 0, false}, {goal_row("brainfreeze"), 0, false}, {goal_row("doctor"), 0, false}};
    goal_event(g, GoalEvent::Eat, ItemKind::Lolly);
    EXPECT_EQ(g.score.goals[0].n, 0) << "eating a lolly counts as a snack only through the plain event";
    EXPECT_EQ(g.score.goals[1].n, 1);
    EXPECT_EQ(g.score.goals[2].n, 0);
    // The plain event moves only the goal without a kind: snack goes to 1 while brainfreeze stays
    // at 1.
    goal_event(g, GoalEvent::Eat);
    goal_event(g, GoalEvent::Splat, ItemKind::Apple);
    EXPECT_EQ(g.score.goals[0].n, 1);
    EXPECT_EQ(g.score.goals[1].n, 1);
    EXPECT_EQ(g.score.goals[2].n, 0) << "splatting an apple is not eating one";
}

// An unknown id gives a row instead of an error, so a mistyped id in a test quietly becomes
// peekaboo.
TEST(Goals, UnknownIdFallsBackToTheFirstRow) {
    TestRig rig;
    EXPECT_EQ(goal_row("nope").id, "peekaboo");
    EXPECT_EQ(goal_row("chocwall").need, 5);
}
