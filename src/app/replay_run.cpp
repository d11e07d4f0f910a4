/*
 * Loads a recorded round, plays it again and compares the result with the recorded one. The file
 * is decoded before anything else starts; then the player either runs straight through without a
 * display or is stepped by a window through ReplayEntry. Round reports go to standard output and
 * complaints to stderr, so the JSON line stays separate.
 */
#include "app/replay_run.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "app/options.h"
#include "app/replay_entry.h"
#include "app/reports.h"
#include "sim/game.h"
#include "sim/progress/daily.h"
#include "platform/sdl/sdl_window.h"
#include "sim/record/replay_codec.h"
#include "replay/replay_player.h"

namespace {
// Says on stderr how the replayed round differs from the recorded one; 0 when it does not.
int verdict(const ReplayPlayer& p) {
    const Replay& r = p.replay();
    if (!p.finished()) {
        std::fprintf(stderr, "skrumble: the replay ran out of frames before its round finished\n");
        return 1;
    }
    if (p.matches()) return 0;
    // game() is called through a non-const reference; the replayed game is only read here.
    ReplayPlayer& q = const_cast<ReplayPlayer&>(p);
    std::fprintf(stderr,
                 "skrumble: the replayed round came to %d (%s, setup %s); it was recorded as %d (%s, setup %s)\n",
                 q.game().modes.result.total, std::string(name_of(q.game().modes.result.outcome)).c_str(),
                 setup_text(q.game().modes).c_str(), r.end.total, r.end.outcome.c_str(), r.end.setup.c_str());
    return 1;
}
}  // namespace

int run_replay(const Options& o) {
    std::ifstream in(o.replay, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "skrumble: cannot read the replay %s\n", o.replay.c_str());
        return 2;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Replay replay;
    std::string error;
    if (!decode_replay(bytes, replay, error)) {
        std::fprintf(stderr, "skrumble: %s: %s\n", o.replay.c_str(), error.c_str());
        return 2;
    }
    // The headless path prints the report itself, while in a window ReplayEntry prints it once the
    // round finishes.
    if (o.headless) {
        ReplayPlayer p(replay);
        p.run();
        if (p.finished()) std::cout << round_report(p.game()) << std::endl;
        return verdict(p);
    }
    SdlWindow window;
    // The window takes the recorded date before it opens, in place of today's.
    window.date_override = replay.start.date;
    if (!window.open(error)) {
        std::fprintf(stderr,
                     "skrumble: cannot open a window (%s).\n"
                     "Play the replay back with --headless on a machine without a display.\n",
                     error.c_str());
        return 1;
    }
    Platform pf = window.platform();
    // The entry keeps a reference to this player, so the player must live until run returns.
    ReplayPlayer p(replay, pf.canvas, pf.audio);
    ReplayEntry entry(p);
    window.run(entry);
    // Closing the window before the round ends is not a mismatch and exits with 0; a headless run
    // that does not finish exits with 1.
    return p.finished() ? verdict(p) : 0;
}
