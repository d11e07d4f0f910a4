#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "ports/view_beyond.h"
#include <vector>

// The command-line switches of the developer and capture modes.
struct Options {
    bool headless = false;
    std::optional<uint64_t> seed;
    std::string data_dir;
    std::string api;
    std::string date;
    int fps = 60;
    bool autopilot = false;
    // With --autopilot: turn the leaderboard on first, through the settings, as a person would.
    bool online = false;
    int rounds = 1;
    std::string aisle;
    // free, daily, party or trip.
    std::string mode = "free";
    int players = 2;
    bool trace = false;
    bool bench = false;
    // Render every frame and measure its flashes; flash_for > 0 ends the run after that many seconds.
    bool flash_check = false;
    double flash_for = 0.0;
    // With the flash check: walk every menu instead of playing, then exit.
    bool flash_tour = false;
    bool dump_store = false;
    std::string dump_sounds;
    std::string capture;
    std::string out;
    // With --capture: the captured screen's tap targets as JSON, for a page that stands in for it.
    std::string buttons;
    int size_w = 720;
    int size_h = 1280;
    bool size_given = false;
    // A capture's screen past the view on each side (a notch, a home indicator), in its pixels.
    ViewBeyond insets;
    // Lay out every screen at the smallest phone, report its tap targets' faults, exit.
    bool tap_check = false;
    std::optional<double> at;
    // Write each finished free or daily round's replay to this file.
    std::string record;
    // Play this replay back instead of starting the game.
    std::string replay;
    bool help = false;
};

// Parses argv; on failure returns nullopt and fills error with what was wrong.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);
const char* usage_text();
