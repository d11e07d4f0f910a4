/*
 * Checks the command line at two levels: parse_options is called directly with argument lists, and
 * the built program is run through the shell for its exit status and error output. The direct
 * tests read an optional that is empty on refusal, with the reason left in err. The date test runs
 * the same rows through is_calendar_date and the --date switch, so both must agree.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/options.h"
#include "base/calendar.h"

TEST(Options, GoodSwitchesParse) {
    std::string err;
    auto o = parse_options({"--headless", "--seed", "3", "--fps", "30", "--autopilot", "--rounds", "2", "--aisle",
                            "frozen", "--trace", "--size", "360x640", "--at", "30", "--capture", "play", "--out",
                            "x.png"},
                           err);
    // Stops the test on a refusal, since the lines below dereference o.
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(*o->seed, 3u);
    EXPECT_EQ(o->fps, 30);
    EXPECT_EQ(o->rounds, 2);
    EXPECT_EQ(o->aisle, "frozen");
    EXPECT_EQ(o->size_w, 360);
    EXPECT_EQ(o->size_h, 640);
    EXPECT_DOUBLE_EQ(*o->at, 30.0);
    EXPECT_EQ(o->mode, "free");

    auto party = parse_options({"--mode", "party", "--players", "4"}, err);
    ASSERT_TRUE(party) << err;
    EXPECT_EQ(party->mode, "party");
    EXPECT_EQ(party->players, 4);
    // The flash check always renders off screen; the tour is a flash check of its own.
    auto flash = parse_options({"--flash-check", "--flash-for", "2.5"}, err);
    ASSERT_TRUE(flash) << err;
    EXPECT_TRUE(flash->headless);
    EXPECT_DOUBLE_EQ(flash->flash_for, 2.5);
    auto tour = parse_options({"--flash-tour"}, err);
    ASSERT_TRUE(tour) << err;
    EXPECT_TRUE(tour->flash_check && tour->flash_tour && tour->headless);
    auto trip = parse_options({"--mode", "trip"}, err);
    ASSERT_TRUE(trip) << err;
    EXPECT_EQ(trip->mode, "trip");
    auto notch = parse_options({"--capture", "play", "--out", "x.png", "--insets", "88,0,63.5,0"}, err);
    ASSERT_TRUE(notch) << err;
    EXPECT_FLOAT_EQ(notch->insets.top, 88.0f);
    EXPECT_FLOAT_EQ(notch->insets.bottom, 63.5f);
    EXPECT_FLOAT_EQ(notch->insets.left + notch->insets.right, 0.0f);
}

TEST(Options, BadInputIsRefusedWithAReason) {
    // Each row is one whole command line. Some are bad by value, others only by company: --players
    // 3 is refused without party mode, though --players 4 with it parses above, and the last row's
    // --insets are refused without a capture.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--seed"},         {"--seed", "x"},      {"--seed", "-1"},
        {"--fps", "0"},       {"--rounds", "0"},  {"--aisle", "moon"},  {"--size", "12"},
        {"--date", "2026-13-01"}, {"--date", "2027-02-30"}, {"--at", "soon"}, {"--capture", "title"},
        {"--mode", "shop"},   {"--mode", "party", "--players", "5"}, {"--players", "3"},
        {"--flash-for", "5"}, {"--flash-check", "--flash-for", "0"}, {"--flash-tour", "--autopilot"},
        {"--capture", "play", "--out", "x.png", "--insets", "88,0,64"},
        {"--capture", "play", "--out", "x.png", "--insets", "88,0,-1,0"},
        {"--capture", "play", "--out", "x.png", "--insets", "a,b,c,d"},
        {"--insets", "88,0,64,0"},
    };
    for (const auto& args : bad) {
        std::string err;
        EXPECT_FALSE(parse_options(args, err)) << args[0];
        EXPECT_FALSE(err.empty()) << args[0];
    }
}

TEST(Options, UnknownSwitchExitsWithStatusTwo) {
    std::string cmd = std::string(SKRUMBLE_BIN) + " --no-such-switch >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    // system returns a wait status, not the exit code, and WEXITSTATUS has a meaning only after a
    // normal exit.
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 2);
}

TEST(Options, WindowWithoutADisplayPointsToHeadless) {
    std::string out = testing::TempDir() + "skrumble_no_display.txt";
    // env -u removes the variables that could lead SDL to a display or a driver, so a desktop
    // machine behaves like one without a screen. Only stderr goes to the file that is read back
    // below.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(SKRUMBLE_BIN) +
                      " --data-dir " + testing::TempDir() + " >/dev/null 2>" + out;
    int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 1);
    std::string text;
    if (FILE* f = std::fopen(out.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, f)) text += buf;
        std::fclose(f);
    }
    EXPECT_NE(text.find("--headless"), std::string::npos) << text;
}

TEST(Options, DatesAreDaysTheCalendarHas) {
    // 2000 divides by 400 and so has a 29 February; 1900 divides by 100 but not by 400 and has
    // none. The last two entries fail on their form: a one-digit month and a letter in the day.
    const std::pair<const char*, bool> rows[] = {
        {"2026-12-31", true},  {"2024-02-29", true},  {"2000-02-29", true},  {"2027-02-28", true},
        {"2027-02-30", false}, {"2026-02-29", false}, {"1900-02-29", false}, {"2026-04-31", false},
        {"2026-00-10", false}, {"2026-01-00", false}, {"2026-1-01", false},  {"2026-01-0a", false},
    };
    for (const auto& [date, ok] : rows) {
        EXPECT_EQ(is_calendar_date(date), ok) << date;
        std::string err;
        EXPECT_EQ(parse_options({"--date", date}, err).has_value(), ok) << date << ": " << err;
    }
}
