/*
 * Checks the text a player shares after a round, which share_text builds from the result held in
 * the game. A sample result is put there by hand and then altered field by field, so no round has
 * to be played. Two tests compare the wording and the order of lines; the last goes through the
 * share action and checks the clipboard and the timer it sets.
 */
#include <gtest/gtest.h>

#include "sim/progress/progress.h"
#include "sim/shell/actions.h"
#include "test_game.h"

namespace {
RoundResult sample_result() {
    RoundResult r;
    r.outcome = Outcome::Checkout;
    r.total = 41200;
    r.rank = "LEGEND OF AISLE ZINDLE";
    r.stars = 2;
    r.aisle = "Frozen Foods";
    // The third field decides the square: true, false, true prints green, white, green.
    r.goals = {{"A", "", true, 1, 1}, {"B", "", false, 0, 3}, {"C", "", true, 1, 1}};
    r.stats[Stat::Knocked] = 88;
    r.stats[Stat::Slips] = 4;
    r.stats[Stat::Browns] = 2;
    return r;
}
}  // namespace

TEST(ShareText, FreeRoundWithoutTwistHasSixLines) {
    TestRig rig;
    Game& g = rig.g();
    // Only the host reaches the text's last line: scheme, port and path are dropped.
    g.online.api_base = "https://scores.example.org:8443/game";
    g.modes.result = sample_result();
    EXPECT_EQ(share_text(g),
              "Aisle Zindle Skrumble \u00b7 Frozen Foods\n"
              "\u2b50\u2b50\u25ab\ufe0f  CHECKOUT \U0001f6d2\n"
              "Chaos 41,200 \u00b7 LEGEND OF AISLE ZINDLE\n"
              "Mischief \U0001f7e9\u2b1c\U0001f7e9\n"
              "\U0001f4a5 88 knocked \u00b7 \U0001f34c 4 grown-ups down \u00b7 \U0001f4a9 2\n"
              "scores.example.org");
}

TEST(ShareText, DailyTwistAndStreakLines) {
    TestRig rig;
    Game& g = rig.g();
    g.online.api_base = "https://scores.example.org";
    g.modes.result = sample_result();
    g.modes.result.outcome = Outcome::Busted;
    g.modes.result.stars = 0;
    g.modes.result.twist = "hiccups";
    g.modes.result.daily = {true, true, 41200, "2026-12-03", 1, 125, false, "", 6};
    std::string one_day = share_text(g);
    // 20790 counts the days since 1 January 1970: 20454 up to the start of 2026, then 336 to 3
    // December.
    EXPECT_EQ(one_day.substr(0, one_day.find('\n')), "Aisle Zindle Skrumble \u00b7 Daily #20790");
    EXPECT_NE(one_day.find("\n\u25ab\ufe0f\u25ab\ufe0f\u25ab\ufe0f  BUSTED \U0001f6a8\n"), std::string::npos);
    EXPECT_NE(one_day.find("\nTwist: Mum Has Hiccups\n"), std::string::npos);
    EXPECT_EQ(one_day.find("streak"), std::string::npos);

    g.modes.result.daily.streak = 3;
    std::string text = share_text(g);
    // One search covers both the streak line and its place right above the host.
    EXPECT_NE(text.find("\n\U0001f525 3-day streak\nscores.example.org"), std::string::npos);
    EXPECT_NE(text.back(), '\n');

    // A practice go names the aisle, not the day.
    g.modes.result.daily.scored = false;
    // With no aisle name the title falls back to Aisle Zindle. The streak is still 3, yet an
    // unscored go leaves its line out.
    g.modes.result.aisle.clear();
    text = share_text(g);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Aisle Zindle Skrumble \u00b7 Aisle Zindle");
    EXPECT_EQ(text.find("streak"), std::string::npos);
}

TEST(ShareText, ShareCopiesAndRestartsTheCopiedTime) {
    TestRig rig;
    Game& g = rig.g();
    g.modes.result = sample_result();
    g.shell.screen = Screen::Results;
    activate(g, Action::Share);
    EXPECT_EQ(rig.device.clipboard, share_text(g));
    EXPECT_FLOAT_EQ(g.shell.share_t, 2.5f);
    // A frame passes and the clipboard is emptied, so a second share that copied nothing would
    // fail.
    g.frame(1.0f / 60);
    rig.device.clipboard.clear();
    activate(g, Action::Share);
    EXPECT_EQ(rig.device.clipboard, share_text(g));
    EXPECT_FLOAT_EQ(g.shell.share_t, 2.5f);
}
