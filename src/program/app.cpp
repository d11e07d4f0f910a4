/*
 * Turns the command line into one run and its exit status. run_app sends the tap check, replays
 * and windowless work to their own runners and leaves the rest to run_window. That opens the
 * window, starts the game on the window's platform, applies the aisle and autopilot choices, then
 * gives the frame loop to the window while observers watch. A bench run prints its start-up times
 * as one JSON line once the loop has ended.
 */
#include "program/app.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/autopilot.h"
#include "program/first_frame_watch.h"
#include "app/game_adapter.h"
#include "app/game_start.h"
#include "tools/headless_run.h"
#include "tools/tap_check.h"
#include "app/launch_clock.h"
#include "app/options.h"
#include "app/replay_files.h"
#include "app/replay_run.h"
#include "tools/round_watch.h"
#include "content/palette.h"
#include "sim/game.h"
#include "platform/desktop/curl_net.h"
#include "platform/core/toml_config_store.h"
#include "sim/record/replay_recorder.h"
#include "platform/sdl/sdl_window.h"
#include "sim/round/round.h"

namespace {
int run_window(const Options& o) {
    FirstFrameWatch first;
    const double entered_us = us_since_launch();
    SdlWindow window;
    // The title's backdrop, so the window's first frame is already the game's colour.
    auto channel = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f); };
    // Packed as 0xRRGGBB. channel rounds to the nearest step, so 0.5 becomes 128.
    window.backdrop_rgb = channel(BG.r) << 16 | channel(BG.g) << 8 | channel(BG.b);
    // Set before open(), so the hook is in place when the backdrop is presented.
    window.on_first_present = [&first] { first.shown(); };
    window.date_override = o.date;
    window.data_dir = o.data_dir;
    std::string error;
    if (!window.open(error)) {
        std::fprintf(stderr,
                     "skrumble: cannot open a window (%s).\n"
                     "Run it on a desktop with a display, or use --headless for runs without one.\n",
                     error.c_str());
        return 1;
    }
    const double window_us = us_since_launch() - entered_us;
    // Declared before the game, so it is destroyed after it; the platform holds only a pointer.
    CurlNet net;
    window.net = &net;
    Platform pf = window.platform();
    pf.net = &net;
    Game g(pf);
    ReplayRecorder recorder;
    // The cast is unchecked: it relies on the window's platform supplying a TomlConfigStore.
    ReplayFiles replays(static_cast<TomlConfigStore*>(pf.config)->dir(), o.record);
    replays.attach(recorder);
    GameStart start = start_of(o);
    start.recorder = &recorder;
    start.replays = &replays;
    double before_startup = us_since_launch();
    start_game(g, start);
    double startup_us = us_since_launch() - before_startup;
    if (!o.aisle.empty() && !aisle_playable(g.progress, o.aisle)) return 2;
    if (!o.aisle.empty()) choose_aisle(g.round, aisle_named(o.aisle));
    // The autopilot plays in the window as it does headless, for a person to watch, and the
    // window closes when its rounds are done.
    if (o.autopilot && !autopilot_can_start(o, g)) return 2;
    Autopilot bot(g, g.shell.seed);
    brief_autopilot(bot, o);
    RoundWatch rounds(o, g, bot);
    // Holds plain pointers to locals, which all outlive run().
    std::vector<FrameObserver*> watches;
    if (o.bench) watches.push_back(&first);
    if (o.autopilot) watches.push_back(&rounds);
    GameAdapter entry(g);
    window.run(entry, watches);
    if (o.bench) {
        // The window's side of start-up: opening it, the game's start-up, the first frame.
        nlohmann::ordered_json j;
        j["event"] = "bench";
        j["window"] = true;
        // These two count from launch, while window_us and startup_us below are spans of their
        // own.
        j["first_frame_us"] = first.first_frame_us();
        j["title_frame_us"] = first.first_drawn_us();
        // Where it went: up to the window, opening it (and the sound device), the game's start-up,
        // then the title's first frame.
        const FrameTimes& f = first.first_drawn();
        j["launch_us"] = entered_us;
        j["window_us"] = window_us;
        j["startup_us"] = startup_us;
        j["title_update_draw_us"] = f.update_us + f.draw_us;
        j["title_raster_us"] = f.raster_us;
        std::cout << j.dump() << std::endl;
    }
    return o.autopilot ? rounds.status() : 0;
}
}  // namespace

int run_app(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = parse_options(args, error);
    // Bad options put the usage on stderr with status 2; asking for help puts it on stdout with 0.
    if (!opts) {
        std::fprintf(stderr, "skrumble: %s\n%s", error.c_str(), usage_text());
        return 2;
    }
    if (opts->help) {
        std::fputs(usage_text(), stdout);
        return 0;
    }
    // The order settles combined switches: the tap check comes before a replay, and a replay
    // before headless runs and dumps.
    if (opts->tap_check) return run_tap_check(*opts);
    bool needs_no_window = opts->dump_store || !opts->dump_sounds.empty() || !opts->capture.empty();
    if (!opts->replay.empty()) return run_replay(*opts);
    if (opts->headless || needs_no_window) return run_headless(*opts);
    return run_window(*opts);
}
