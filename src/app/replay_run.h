#pragma once

struct Options;

// --replay FILE: plays the round back, headless or in a window, and prints its round line.
// Returns the exit status: 2 for a file that is not a replay of this version, 1 when the round
// does not come out as it did when recorded.
int run_replay(const Options& o);
