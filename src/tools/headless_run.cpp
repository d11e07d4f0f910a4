#include "tools/headless_run.h"

#include <chrono>
#include <iostream>
#include <optional>

#include "tools/autopilot.h"
#include "tools/bench_replays.h"
#include "tools/bench_watch.h"
#include "tools/capture.h"
#include "tools/flash_watch.h"
#include "app/game_adapter.h"
#include "app/game_start.h"
#include "tools/live_capture.h"
#include "tools/online_watch.h"
#include "app/options.h"
#include "app/replay_files.h"
#include "app/reports.h"
#include "tools/round_watch.h"
#include "tools/screen_tour.h"
#include "tools/sound_dump.h"
#include "sim/game.h"
#include "sim/progress/daily.h"
#include "sim/progress/party.h"
#include "sim/progress/trip.h"
#include "sim/round/round.h"
#include "platform/desktop/curl_net.h"
#include "platform/core/frame_loop.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/headless_keys.h"
#include "platform/headless/soft_screen.h"
#include "ports/null_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/core/toml_config_store.h"
#include "sim/record/replay_recorder.h"

namespace {
using Clock = std::chrono::steady_clock;

// One frame in 97 is kept to be rasterised: about a hundred a round, each kept list a few hundred
// kilobytes until it is. 97 shares no factor with the eight-frame boil beat, so the samples see
// every phase of it.
constexpr int BENCH_RASTER_EVERY = 97;
// A bench's frames run back to back, some 150 microseconds each, so a shared machine's hiccup of a
// few tens of milliseconds spoils a whole second of play. Replays give each frame its least cost
// over the runs: a hiccup lands on some runs' frames, what the game costs on all of them. With
// three runs a busy machine still moved the figure by a quarter; with five it settles.
constexpr int BENCH_REPLAYS = 4;

double micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}
}  // namespace

bool aisle_playable(const ProgressState& progress, const std::string& id) {
    const AisleDef& a = aisle_row(id);
    if (aisle_open(progress, a)) return true;
    std::fprintf(
        stderr,
        "skrumble: --aisle %s: that aisle is still locked in this save (it opens at %d stars; the save has %d)\n",
        id.c_str(), a.stars, progress.stars_ever);
    return false;
}

bool autopilot_can_start(const Options& o, const Game& g) {
    if (o.mode != "free" && g.progress.rounds_played == 0) {
        std::cerr << "skrumble: the " << o.mode << " button is refused until one round has been finished; "
                  << "play one first with this --data-dir\n";
        return false;
    }
    if (o.mode == "trip" && !trip_open(g.progress)) {
        std::cerr << "skrumble: the trip opens at " << aisle_row(Aisle::Frozen).stars
                  << " lifetime stars; this save has " << g.progress.stars_ever << "\n";
        return false;
    }
    return true;
}

void brief_autopilot(Autopilot& bot, const Options& o) {
    bot.rounds_left = o.autopilot ? o.rounds : 0;
    bot.aisle = o.aisle;
    bot.mode = o.mode;
    bot.players = o.players;
    bot.online = o.online;
}

int run_headless(const Options& o) {
    // The dump needs no game: only the synthesizer and a generator for its noise.
    if (!o.dump_sounds.empty()) return dump_sounds(o.dump_sounds, o.seed.value_or(1));
    const bool live_capture = !o.capture.empty() && o.autopilot && o.at.has_value();
    if (!o.capture.empty() && !live_capture) return run_capture(o);

    HeadlessDevice device;
    device.date_override = o.date;
    HeadlessKeys keys;
    // The same canvas as the window on a software screen. A bench draws every frame in full
    // and times tessellating and rasterising apart; other runs need no pixels, so their
    // canvas only measures text (layouts and button rectangles stay exact).
    SoftScreen screen(o.size_w, o.size_h);
    if (!screen.ok()) {
        std::cerr << "skrumble: cannot make a software screen\n";
        return 1;
    }
    // Benches and captures draw what the window shows, item atlas included; a capture only
    // rasterises the frame it keeps.
    device.display = o.bench || live_capture || o.flash_check;
    screen.set_raster(o.bench || o.flash_check);
    screen.canvas().set_tessellate(o.bench || o.flash_check);
    const CaptureDef* live_def = live_capture ? find_capture(o.capture) : nullptr;
    if (live_capture && !live_def) return run_capture(o);  // reports the unknown name
    // No log of the sounds: nothing reads it, and over a long run it grew by every sound played.
    NullAudio audio;
    Platform pf;
    pf.canvas = &screen.canvas();
    pf.view_w = static_cast<float>(o.size_w);
    pf.view_h = static_cast<float>(o.size_h);
    pf.audio = &audio;
    pf.device = &device;
    pf.keys = &keys;
    TomlConfigStore config(o.data_dir.empty() ? default_data_dir() : o.data_dir);
    device.picture_dir = o.data_dir.empty() ? default_data_dir() : o.data_dir;
    pf.config = &config;
    CurlNet net;
    pf.net = &net;

    Game g(pf);
    ReplayRecorder recorder;
    ReplayFiles replays(config.dir(), o.record);
    replays.attach(recorder);
    GameStart start = start_of(o);
    // A bench's forked replays would keep the same files again.
    if (!o.bench) start.recorder = &recorder;
    start.replays = &replays;

    auto t0 = Clock::now();
    start_game(g, start);
    double startup_us = micros(t0, Clock::now());
    // A store dump only describes the aisle, so it may show a locked one; a run plays it.
    if (!o.aisle.empty() && !o.dump_store && !aisle_playable(g.progress, o.aisle)) return 2;
    if (!o.aisle.empty()) choose_aisle(g.round, aisle_named(o.aisle));

    if (o.dump_store) {
        // The first round of the mode, set up as its button would, without the refusals.
        if (o.mode == "daily") {
            start_daily(g);
        } else if (o.mode == "party") {
            start_party(g, o.players);
            start_round(g);
        } else if (o.mode == "trip") {
            start_trip(g);
        } else {
            start_round(g);
        }
        std::cout << store_report(g) << std::endl;
        return 0;
    }

    if (o.autopilot && !autopilot_can_start(o, g)) return 2;
    Autopilot bot(g, g.shell.seed);
    brief_autopilot(bot, o);
    GameAdapter entry(g);
    HeadlessHost host(screen, device, 1.0f / static_cast<float>(o.fps));
    // Software rasterising costs far more than the game's side; a sample of frames, rasterised
    // out of play, gives its figure, and every frame is still updated, tessellated and timed.
    if (o.bench) host.sample_raster(BENCH_RASTER_EVERY);
    FrameLoop loop(entry, host);
    loop.between([&net] { net.pump(); });
    OnlineWatch online(g);
    loop.watch(online);
    RoundWatch rounds(o, g, bot);
    BenchWatch bench(g, rounds, o.bench ? &host : nullptr);
    if (o.bench) loop.watch(bench);
    std::optional<LiveCapture> capture;
    if (live_def) {
        capture.emplace(g, screen, *live_def, *o.at, o.out);
        loop.watch(*capture);
    }
    std::optional<FlashWatch> flashes;
    std::optional<ScreenTour> tour;
    if (o.flash_check) {
        flashes.emplace(g, screen, o.fps, o.flash_for);
        loop.watch(*flashes);
    }
    if (o.flash_tour) {
        tour.emplace(g, o.fps);
        loop.watch(*tour);
    }
    loop.watch(rounds);
    // Online runs post their scores, so they are not played again.
    if (o.bench && !o.online) {
        bench.add_replays(replay_bench(BENCH_REPLAYS, [&] {
            // The replays' frames are only timed.
            host.sample_raster(1);
            screen.set_raster(false);
            loop.run();
            return bench.play_frames();
        }));
    }
    loop.run();
    // A finished round's post is still on its way: let the requests in flight end (each
    // gives up at its own time-out) before the process does.
    for (auto until = Clock::now() + std::chrono::milliseconds(10500); net.in_flight() > 0 && Clock::now() < until;) {
        net.wait(50);
        net.pump();
    }
    online.check();

    if (flashes) {
        std::cout << flashes->report() << std::endl;
        if (rounds.status() != 0) return rounds.status();
        return flashes->pass() ? 0 : 1;
    }
    if (rounds.status() != 0) return rounds.status();
    if (capture) {
        if (!capture->taken())
            std::cerr << "skrumble: the run ended before round time " << *o.at << " s; nothing captured\n";
        return capture->status();
    }
    if (o.bench) std::cout << bench.report(screen.canvas().stats(), startup_us) << std::endl;
    return 0;
}
