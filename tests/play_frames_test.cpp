#include <gtest/gtest.h>

#include <vector>

#include <unistd.h>

#include "tools/bench_replays.h"
#include "tools/play_frames.h"

namespace {
// Sixty frames a second of round time, each costing what cost(sec, frame) says.
template <class Cost>
std::vector<PlayFrame> round_of(int seconds, Cost cost) {
    std::vector<PlayFrame> out;
    for (int s = 0; s < seconds; ++s)
        for (int f = 0; f < 60; ++f) out.push_back({s, cost(s, f), 0});
    return out;
}
}  // namespace

TEST(PlayFrames, TheBusiestSecondIsTheWorstSecondWorstFrame) {
    auto frames = round_of(5, [](int s, int f) { return s == 3 && f < 2 ? 900.0 : 100.0 + s; });
    frames[2 * 60 + 7].us = 5000.0;  // one bad frame alone is not the second's p99
    frames[2 * 60 + 8].allocs = 3;
    const BusiestSecond b = busiest_second(frames);
    EXPECT_EQ(b.sec, 3);
    EXPECT_DOUBLE_EQ(b.p99_us, 900.0);
    double sum = 0;
    for (const PlayFrame& f : frames) sum += f.us;
    EXPECT_DOUBLE_EQ(b.round_mean_us, sum / 300.0);
    EXPECT_EQ(b.allocs_max, 0);
    EXPECT_TRUE(busiest_second({}).sec < 0);
}

// A hiccup in one run is not the game's: each frame keeps its least cost over the runs, while a
// frame every run found slow stays slow. Replays of other frames are left out.
TEST(PlayFrames, ReplaysKeepEachFramesLeastCostAndOnlyTheSameFrames) {
    auto run = round_of(4, [](int s, int) { return s == 1 ? 700.0 : 100.0; });
    auto again = round_of(4, [](int s, int) { return s == 1 ? 650.0 : 100.0; });
    for (int f = 0; f < 60; ++f) run[2 * 60 + f].us = 2000.0;  // the machine stalled
    run[5].allocs = 2;
    auto other = round_of(3, [](int, int) { return 1.0; });  // a different session
    int runs = 0;
    const std::vector<PlayFrame> least = least_frames(run, {again, other}, runs);
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(least.size(), run.size());
    EXPECT_DOUBLE_EQ(least[2 * 60 + 10].us, 100.0);
    EXPECT_DOUBLE_EQ(least[60 + 10].us, 650.0);
    EXPECT_EQ(least[5].allocs, 2);
    const BusiestSecond b = busiest_second(least);
    EXPECT_EQ(b.sec, 1);
    EXPECT_DOUBLE_EQ(b.p99_us, 650.0);
    // Alone, the stall makes the busiest second.
    EXPECT_EQ(busiest_second(run).sec, 2);
    least_frames(run, {}, runs);
    EXPECT_EQ(runs, 1);
}

// Each copy starts from this process's state and hands its frames back whole, however many; a
// copy that dies hands back nothing, and this process's own state is untouched.
TEST(PlayFrames, ReplayedCopiesBringBackTheirFrames) {
    int played = 0;
    const auto replays = replay_bench(2, [&] {
        ++played;
        std::vector<PlayFrame> frames(100000, PlayFrame{7, 1.5, 0});
        frames.back().us = played;
        return frames;
    });
    EXPECT_EQ(played, 0);
    ASSERT_EQ(replays.size(), 2u);
    for (const auto& r : replays) {
        ASSERT_EQ(r.size(), 100000u);
        EXPECT_EQ(r.front().sec, 7);
        EXPECT_DOUBLE_EQ(r.back().us, 1.0);  // both copies began where this process stands
    }
    EXPECT_TRUE(replay_bench(1, []() -> std::vector<PlayFrame> { _exit(3); }).empty());
}
