#pragma once
#include <cstdint>
#include <optional>
#include <string>

class Game;
class ReplayFiles;
class ReplayRecorder;
struct Options;

// What every program that plays the game gives a fresh one before its start-up.
struct GameStart {
    // Sees every round from start_round to finish_round; null records nothing.
    ReplayRecorder* recorder = nullptr;
    // Gives the game its last scored daily's replay back after start-up; null for none.
    const ReplayFiles* replays = nullptr;
    // The leaderboard service; empty keeps the built-in one.
    std::string api_base;
    // None: an unpredictable seed at start-up.
    std::optional<uint64_t> seed;
    std::string font_path = SKRUMBLE_FONT_PATH;
};

// The start of the command line's options: --api and --seed.
GameStart start_of(const Options& o);

// Attaches the view, sets what s names and runs the game's start-up.
void start_game(Game& g, const GameStart& s);

// The --api switch's address as a base: without trailing slashes.
std::string api_base_of(std::string url);
