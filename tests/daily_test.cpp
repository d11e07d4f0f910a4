/*
 * Checks the once-a-day round, from the date arithmetic up to the rewards. The first test covers
 * the pure functions that turn a date string into a day number, a seed, an aisle and a twist. The
 * second calls finish_daily directly with a prepared progress record. The last two drive whole
 * games through activate, start_round and finish_round, with the date coming from the rig's
 * device. Starting a round decides whether it is scored, and finishing a scored one moves the
 * streak, the stickers and the recorded date.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "base/calendar.h"

#include "sim/progress/daily.h"
#include "sim/progress/progress.h"
#include "sim/round/round.h"
#include "sim/shell/actions.h"
#include "test_game.h"

namespace {
// A player some rounds in, on the given date.
Game& player_on(TestRig& rig, const std::string& date) {
    rig.device.date_override = date;
    Game& g = rig.g();
    g.progress.rounds_played = 4;
    return g;
}

// Plays out the daily round now set up: it ends at the checkout with this much chaos.
void finish_daily_round(Game& g, float chaos) {
    // The screen, the chaos and the outcome must all be in place before finish_round works out the
    // result from them. With a checkout ending, 10000 chaos comes out as a score of 12000.
    g.shell.screen = Screen::Play;
    g.score.chaos = chaos;
    g.round.outcome = Outcome::Checkout;
    finish_round(g);
}
}  // namespace

TEST(Daily, DateFunctionsMatchTheWorkedValues) {
    struct Case {
        const char* date;
        int day;
    } days[] = {
        {"1970-01-01", 0}, {"2026-12-03", 20790}, {"2000-03-01", 11017}, {"2024-02-29", 19782},
        {"2027-01-01", 20819}, {"", 0}, {"garbage!!!", 0},
    };
    // Text that is no date gives day 0, the same as 1970-01-01, so 0 cannot tell the two apart.
    // "garbage!!!" is ten characters long, as a real date is, so length alone must not be enough
    // to pass.
    for (const Case& c : days) EXPECT_EQ(day_number(c.date), c.day) << c.date;
    // The game's day numbers are the service's: std::chrono's, every day of nine centuries.
    namespace ch = std::chrono;
    const ch::sys_days end(ch::year(2500) / 1 / 1);
    // The range starts well before 1970, so negative day numbers are covered, and it includes
    // 1700, 1800 and 1900, which are not leap years, as well as 2000, which is. ASSERT stops at
    // the first wrong day instead of reporting thousands.
    for (ch::sys_days t(ch::year(1600) / 1 / 1); t < end; t += ch::days(1)) {
        const ch::year_month_day ymd(t);
        ASSERT_EQ(days_from_civil(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))),
                  t.time_since_epoch().count());
    }

    EXPECT_EQ(daily_seed("2026-12-03"), 168995258u);
    EXPECT_EQ(daily_aisle("2026-12-03"), Aisle::Produce);
    EXPECT_EQ(daily_twist("2026-12-03"), Twist::Bananas);
    // One step of the hash by hand: 5381 * 33 + '2'.
    EXPECT_EQ(daily_seed("2"), 5381u * 33u + '2');

    // Two months of dates visit every aisle and every twist.
    std::set<Aisle> aisles_seen;
    std::set<std::string> twists_seen;
    for (int k = 0; k < 60; ++k) {
        char d[11];
        // k runs through thirty days of month 01 and then thirty of month 02, so k = 30 gives
        // 2027-02-01. The last two, 2027-02-29 and 2027-02-30, are not real dates; they serve here
        // as more text for the hash.
        std::snprintf(d, sizeof d, "2027-%02d-%02d", 1 + k / 30, 1 + k % 30);
        EXPECT_LT(daily_seed(d), 2147483647u);
        aisles_seen.insert(daily_aisle(d));
        twists_seen.insert(std::string(name_of(daily_twist(d))));
    }
    EXPECT_EQ(aisles_seen.size(), 4u);
    EXPECT_EQ(twists_seen.size(), 6u);
}

TEST(Daily, StreakBonusAndJackpot) {
    // Bonuses grow by 25 a day from 50, so day 3 pays 100 and day 5 pays 150. Day 11 reaches the
    // 300 cap and day 12 stays there. Multiples of seven pay 1000 instead. A missed day halves the
    // streak, rounding down, before today adds one. to_jackpot is 7 minus the remainder of the
    // streak by 7: 11 leaves 4, so 3 to go, and on a jackpot day it is a full 7.
    struct Case {
        const char* what;
        const char* last;  // date of the last scored go, "" for never
        int before;
        bool golden_owned;
        const char* date;
        int after, bonus;
        bool jackpot;
        const char* gift;
        int to_jackpot;
    } cases[] = {
        {"first go ever", "", 0, false, "2027-01-05", 1, 50, false, "", 6},
        {"day two", "2027-01-04", 1, false, "2027-01-05", 2, 75, false, "", 5},
        {"day seven pays the jackpot and the dummy", "2027-01-04", 6, false, "2027-01-05", 7, 1000, true,
         "Golden Dummy", 7},
        {"day fourteen pays it again, no second dummy", "2027-01-04", 13, true, "2027-01-05", 14, 1000, true, "", 7},
        {"the cap", "2027-01-04", 10, false, "2027-01-05", 11, 300, false, "", 3},
        {"still the cap", "2027-01-04", 11, false, "2027-01-05", 12, 300, false, "", 2},
        {"two missed days: 10, 5, 2, then 3", "2027-01-02", 10, false, "2027-01-05", 3, 100, false, "", 4},
        {"one missed day: 8, 4, then 5", "2027-01-03", 8, false, "2027-01-05", 5, 150, false, "", 2},
        {"one missed day from 1: 0, then 1", "2027-01-03", 1, false, "2027-01-05", 1, 50, false, "", 6},
        {"across a month's end", "2027-01-31", 2, false, "2027-02-01", 3, 100, false, "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestRig rig;
        Game& g = rig.g();
        g.progress.daily_date = c.last;
        g.progress.streak = c.before;
        // A best of 9 lies between the rows' results: streaks of 11, 12 and 14 must raise it, and
        // the shorter ones must leave it alone.
        g.progress.streak_best = 9;
        // The best is above the 4200 scored below, so a lesser go must be recorded as the day's
        // score without lowering it.
        g.progress.daily_best = 5000;
        g.progress.stickers = 100;
        if (c.golden_owned) g.shop.owned.add(Outfit::Golden);
        DailySummary s = finish_daily(g, 4200, c.date);
        EXPECT_TRUE(s.scored);
        EXPECT_EQ(s.date, c.date);
        EXPECT_EQ(g.progress.streak, c.after);
        EXPECT_EQ(s.streak, c.after);
        EXPECT_EQ(s.bonus, c.bonus);
        EXPECT_EQ(s.jackpot, c.jackpot);
        EXPECT_EQ(s.gift, c.gift);
        EXPECT_EQ(s.to_jackpot, c.to_jackpot);
        EXPECT_EQ(g.progress.stickers, 100 + c.bonus);
        EXPECT_EQ(g.progress.streak_best, std::max(9, c.after));
        EXPECT_EQ(g.progress.daily_date, c.date);
        EXPECT_EQ(g.progress.daily_score, 4200);
        EXPECT_EQ(g.progress.daily_best, 5000);
        EXPECT_EQ(g.shop.owned.has(Outfit::Golden), c.golden_owned || c.jackpot);
        EXPECT_NE(g.shop.outfit, Outfit::Golden) << "the dummy is given, not worn";
    }
}

TEST(Daily, FirstGoOfADateIsScoredLaterGoesArePractice) {
    TestRig rig;
    Game& g = player_on(rig, "2027-01-05");
    g.shop.perk = Perk::Sticky;
    activate(g, Action::Daily);
    EXPECT_EQ(g.shell.screen, Screen::Intro);
    // The scored flag is settled when the round starts, not when it ends.
    EXPECT_TRUE(g.modes.daily_scored);
    EXPECT_EQ(perk_in_play(g), std::nullopt) << "perks are off in the daily";
    EXPECT_EQ(g.shop.perk, Perk::Sticky) << "and stay equipped";
    // The day's aisle is played even though this player has not unlocked it.
    EXPECT_EQ(g.round.aisle, Aisle::Checkout);
    EXPECT_FALSE(aisle_open(g.progress, aisle_row("checkout")));
    finish_daily_round(g, 10000.0f);
    EXPECT_EQ(g.shop.perk, Perk::Sticky);
    EXPECT_TRUE(g.modes.result.daily.scored);
    EXPECT_EQ(g.modes.result.daily.score, 12000);
    EXPECT_EQ(g.progress.streak, 1);
    const int after_scored = g.progress.stickers;

    // AGAIN! on the results screen: the same store, now practice.
    activate(g, Action::Again);
    EXPECT_TRUE(g.modes.daily);
    EXPECT_FALSE(g.modes.daily_scored);
    finish_daily_round(g, 5000.0f);
    EXPECT_FALSE(g.modes.result.daily.scored);
    EXPECT_EQ(g.modes.result.daily.score, 12000) << "practice shows the day's scored total";
    EXPECT_EQ(g.modes.result.daily.bonus, 0);
    EXPECT_EQ(g.progress.streak, 1);
    EXPECT_EQ(g.progress.daily_score, 12000);
    // Practice still earns ordinary stickers: 5000 chaos makes a total of 6000, and a twentieth of
    // that is 300, with no daily bonus on top.
    EXPECT_EQ(g.progress.stickers, after_scored + 6000 / 20) << "the round's stickers only";
    EXPECT_EQ(g.shop.perk, Perk::Sticky);

    // A clock set back before the last scored date only ever gives practice.
    rig.device.date_override = "2027-01-01";
    start_round(g);
    EXPECT_FALSE(g.modes.daily_scored);
    // Abandoning a go keeps the next one scored.
    rig.device.date_override = "2027-01-06";
    start_round(g);
    EXPECT_TRUE(g.modes.daily_scored);
    // The date is used up by finishing, not by starting, so quitting here leaves 2027-01-06 open
    // and the next go is scored too.
    activate(g, Action::Quit);
    EXPECT_EQ(g.shop.perk, Perk::Sticky);
    activate(g, Action::Daily);
    EXPECT_TRUE(g.modes.daily_scored);
}

TEST(Daily, EveryInstallationGetsTheSameStoreOnADate) {
    // Two players who have nothing in common but the date.
    TestRig a(3), b(99);
    Game& ga = player_on(a, "2027-03-14");
    Game& gb = player_on(b, "2027-03-14");
    // Rounds, stars, finished goals and the equipped perk could each sway an ordinary setup, so
    // the second player differs in all of them, as well as in the rig's seed.
    gb.progress.rounds_played = 40;
    gb.progress.stars_ever = 30;
    gb.progress.goals_done = {"peekaboo", "topple", "snack", "deny"};
    gb.shop.perk = Perk::Sticky;
    activate(ga, Action::Daily);
    activate(gb, Action::Daily);
    EXPECT_EQ(ga.round.aisle, gb.round.aisle);
    EXPECT_EQ(ga.modes.twist, gb.modes.twist);
    EXPECT_TRUE(ga.modes.twist.has_value());
    // The sizes are asserted before each loop, because the loops index both games' lists in step.
    ASSERT_EQ(ga.score.goals.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(ga.score.goals[i].g.id, gb.score.goals[i].g.id);
    ASSERT_EQ(ga.round.items.size(), gb.round.items.size());
    for (std::size_t i = 0; i < ga.round.items.size(); ++i) {
        EXPECT_EQ(ga.round.items[i].kind, gb.round.items[i].kind);
        EXPECT_EQ(ga.round.items[i].salt, gb.round.items[i].salt);
    }
    ASSERT_EQ(ga.crowd.shoppers.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ga.crowd.shoppers[i].ty, gb.crowd.shoppers[i].ty);
        EXPECT_EQ(ga.crowd.shoppers[i].route, gb.crowd.shoppers[i].route);
    }
    EXPECT_FALSE(ga.crowd.dad.present || gb.crowd.dad.present);
    EXPECT_EQ(ga.modes.setup_hash, gb.modes.setup_hash);
    EXPECT_EQ(setup_text(ga.modes).size(), 16u);

    // The next day is another store; a free round never repeats the daily's.
    b.device.date_override = "2027-03-15";
    // The game is still in daily mode, so a plain start_round picks up the new date.
    start_round(gb);
    EXPECT_NE(gb.modes.setup_hash, ga.modes.setup_hash);
    activate(ga, Action::Home);
    // The free round is given the same aisle as the other player's daily, so a different aisle
    // cannot be what makes the two hashes differ.
    ga.round.aisle = gb.round.aisle;
    start_round(ga);
    EXPECT_NE(ga.modes.setup_hash, gb.modes.setup_hash);
}
