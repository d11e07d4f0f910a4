// The simulation and the view alone, on a canvas that draws nothing, play a seeded round to the
// round line the headless game printed for it.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_run.h"
#include "test_game.h"

TEST(ReplayPair, PlaysTheHeadlessRoundToTheSameRoundLine) {
    ScratchDir home;
    const std::string data = home.file("data");
    std::filesystem::create_directories(data);
    // The first is the tutorial; the second a free round with boosts, pops and shoppers.
    CliResult played = run_cli("--headless --autopilot --rounds 2 --seed 3 --fps 30 --data-dir '" + data +
                                   "' --record '" + home.file("round.skr") + "'",
                               home.path);
    ASSERT_EQ(played.status, 0);
    ASSERT_FALSE(played.lines.empty());
    CliResult again = run_program(SKRUMBLE_REPLAY_PAIR_BIN, "'" + home.file("round.skr") + "'", home.path);
    EXPECT_EQ(again.status, 0);
    ASSERT_EQ(again.lines.size(), 1u);
    EXPECT_EQ(again.lines[0], played.lines.back());
    EXPECT_NE(again.lines[0].find("\"event\":\"round\""), std::string::npos);
}
