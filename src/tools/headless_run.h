#pragma once

#include <string>

class Autopilot;
class Game;
struct ProgressState;
struct Options;

// Whether the save has opened the aisle named by --aisle; when not, says why on stderr.
bool aisle_playable(const ProgressState& progress, const std::string& id);

// Whether the save lets the autopilot start the rounds of --mode; when not, says why on stderr.
bool autopilot_can_start(const Options& o, const Game& g);
// The autopilot told what --rounds, --aisle, --mode, --players and --online ask of it.
void brief_autopilot(Autopilot& bot, const Options& o);

// Runs the game without a window: autopilot rounds, store dumps, benchmarks. Returns the exit status.
int run_headless(const Options& o);
