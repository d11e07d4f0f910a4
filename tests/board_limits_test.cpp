// The service's allowances as plain objects: the rate limiter's windows and how it lets ended ones
// go, the upload budget's room, and the hours a day's board takes posts.
#include <gtest/gtest.h>

#include <string>

#include "board_checks.h"
#include "rate_limiter.h"
#include "upload_budget.h"

TEST(BoardLimits, TheRateLimiterCountsAMinutePerKeyAndSaysHowLongToWait) {
    RateLimiter limits(2);
    struct Step {
        const char* key;
        long long at_ms;
        int wait_s;
    } steps[] = {
        {"a", 0, 0},          {"a", 1000, 0},      {"a", 1500, 59},  // the third within the minute waits for its end
        {"b", 1500, 0},                                               // another key has its own
        {"a", 59999, 1},      {"a", 60000, 0},     {"a", 60001, 0},  // a new window at the minute
        {"a", 60002, 60},
    };
    for (const Step& s : steps) EXPECT_EQ(limits.check(s.key, s.at_ms), s.wait_s) << s.key << " at " << s.at_ms;
    RateLimiter off(0);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(off.check("a", i), 0);
}

TEST(BoardLimits, EndedWindowsGoAFewAtATimeAndARestartedKeyKeepsItsCount) {
    RateLimiter limits(1);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(limits.check("old-" + std::to_string(i), i), 0);
    ASSERT_EQ(limits.check("kept", 500), 0);
    ASSERT_EQ(limits.keys(), 1001u);
    // Long after: no single check pays for a thousand ended windows...
    ASSERT_EQ(limits.check("kept", 120000), 0);  // its old window ended; a new one begins
    EXPECT_GE(limits.keys(), 995u);
    // ...but checks drop them faster than they could be made, wherever new keys fall.
    for (int i = 0; i < 2000; ++i) limits.check("new-" + std::to_string(i), 120000 + i);
    EXPECT_EQ(limits.keys(), 2001u);
    // Its first window's mark went by without taking the new window with it.
    EXPECT_GT(limits.check("kept", 120700), 0);
}

TEST(BoardLimits, TheUploadBudgetBoundsTheSumAndEachAddressesShare) {
    UploadBudget budget(1000, 400);
    UploadBudget::Refusal why;
    auto a1 = budget.reserve("a", 300, why);
    ASSERT_TRUE(a1);
    EXPECT_FALSE(budget.reserve("a", 200, why));  // 500 from one address
    EXPECT_EQ(why, UploadBudget::Refusal::address_full);
    auto b = budget.reserve("b", 400, why);
    auto c = budget.reserve("c", 300, why);
    ASSERT_TRUE(b && c);
    EXPECT_FALSE(budget.reserve("d", 1, why));  // all 1000 held
    EXPECT_EQ(why, UploadBudget::Refusal::full);
    EXPECT_EQ(budget.held(), 1000u);
    b.reset();
    auto a2 = budget.reserve("a", 100, why);
    EXPECT_TRUE(a2);
    a1.reset();
    a2.reset();
    c.reset();
    EXPECT_EQ(budget.held(), 0u);
    EXPECT_TRUE(budget.reserve("a", 400, why));  // everything given back, the address's share too
}

TEST(BoardLimits, ADaysBoardIsOpenFromItsFirstTimeZoneToItsLastAndAGrace) {
    // 2026-03-10 begins at 00:00 UTC on day 20522.
    const long long day = 20522 * DAY_S, hour = 3600;
    ASSERT_EQ(check_board("daily:2026-03-10", day / DAY_S, true), "");
    struct Case {
        const char* when;
        long long now_s;
        bool open;
    } cases[] = {
        {"before it begins anywhere", day - 14 * hour - 1, false},
        {"as it begins at UTC+14", day - 14 * hour, true},
        {"midnight UTC", day, true},
        {"as it ends at UTC-12", day + DAY_S + 12 * hour, true},
        {"the last second of the grace", day + DAY_S + 12 * hour + POST_GRACE_S - 1, true},
        {"after the grace", day + DAY_S + 12 * hour + POST_GRACE_S, false},
        {"a week on", day + 7 * DAY_S, false},
    };
    for (const Case& c : cases) {
        std::string why = check_board_open("daily:2026-03-10", c.now_s);
        EXPECT_EQ(why.empty(), c.open) << c.when << ": " << why;
    }
    EXPECT_NE(check_board_open("daily:2026-03-10", day - 15 * hour).find("not begun"), std::string::npos);
    EXPECT_NE(check_board_open("daily:2026-03-10", day + 3 * DAY_S).find("closed"), std::string::npos);
    // Reads may look up to a day ahead of UTC, and at any day since 2020.
    EXPECT_EQ(check_board("daily:2026-03-11", day / DAY_S, false), "");
    EXPECT_NE(check_board("daily:2026-03-12", day / DAY_S, false), "");
    EXPECT_NE(check_board("daily:2019-12-31", day / DAY_S, false), "");
}
