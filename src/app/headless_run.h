#pragma once

struct Options;

// Runs the game without a window: autopilot rounds, store dumps, benchmarks. Returns the exit status.
int run_headless(const Options& o);
