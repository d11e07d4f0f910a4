/*
 * Runs the command line twice on one data directory, a plain round and then a recorded daily, and
 * keeps the result in a static that all callers in the process share. If either run fails, the
 * replay stays empty and the total 0, so callers must check before using them.
 */
#pragma once
// Today's daily, played by the autopilot and recorded once per test run: its replay and its total.
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "board_process.h"
#include "cli_run.h"
#include "test_game.h"

struct Played {
    std::string replay;
    long long total = 0;
};

inline const Played& todays_daily() {
    static const Played played = [] {
        Played p;
        ScratchDir home;
        const std::string data = home.file("data");
        CliResult first = run_cli("--headless --autopilot --seed 2 --fps 20 --data-dir '" + data + "'", home.path);
        CliResult daily = run_cli("--headless --autopilot --seed 8 --fps 20 --mode daily --date " + utc_date(0) +
                                      " --data-dir '" + data + "' --record '" + home.file("d.skr") + "'",
                                  home.path);
        if (first.status != 0 || daily.status != 0 || daily.lines.empty()) return p;
        p.total = nlohmann::json::parse(daily.lines.back())["total"].get<long long>();
        // Opened as binary so the replay's bytes arrive unchanged.
        std::ifstream in(home.file("d.skr"), std::ios::binary);
        p.replay.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return p;
    }();
    return played;
}
