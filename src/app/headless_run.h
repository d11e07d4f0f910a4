#pragma once

#include <string>

class Game;
struct Options;

// Whether the save has opened the aisle named by --aisle; when not, says why on stderr.
bool aisle_playable(const Game& g, const std::string& id);

// Runs the game without a window: autopilot rounds, store dumps, benchmarks. Returns the exit status.
int run_headless(const Options& o);
