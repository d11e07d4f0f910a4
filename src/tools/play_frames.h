#pragma once
#include <vector>

// One frame of play as the bench saw it: the second of round time it fell in, what its update
// and draw pass cost, and what they allocated.
struct PlayFrame {
    int sec = 0;
    double us = 0.0;
    long long allocs = 0;
};

// The second of play with the worst p99 of update plus draw. Frames of one second are those in a
// row with the same sec.
struct BusiestSecond {
    int sec = -1;
    double p99_us = 0.0;
    double round_mean_us = 0.0;
    double allocs_mean = 0.0;
    long long allocs_max = 0;
};
BusiestSecond busiest_second(const std::vector<PlayFrame>& frames);

// Each frame's least cost over the run and its replays, the run's allocations kept: a busy
// machine only ever adds time, and the same frame of the same session costs the game the same.
// Replays that did not play the same frames are left out; how many runs were used goes in runs.
std::vector<PlayFrame> least_frames(const std::vector<PlayFrame>& run, const std::vector<std::vector<PlayFrame>>& replays,
                                    int& runs);
