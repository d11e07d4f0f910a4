#include "app/headless_run.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/autopilot.h"
#include "app/frame_stats.h"
#include "app/options.h"
#include "app/reports.h"
#include "app/sound_dump.h"
#include "main/game.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_keys.h"
#include "platform/headless/recording_audio.h"
#include "platform/null_canvas.h"
#include "platform/toml_config_store.h"

namespace {
using Clock = std::chrono::steady_clock;

double micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

// Without the autopilot a headless run shows the title for this long and exits.
constexpr double IDLE_SECONDS = 10.0;
// A round never lasts longer than this in game time; past it the run is stuck.
constexpr double ROUND_LIMIT_SECONDS = 400.0;
}  // namespace

int run_headless(const Options& o) {
    // The dump needs no game: only the synthesizer and a generator for its noise.
    if (!o.dump_sounds.empty()) return dump_sounds(o.dump_sounds, o.seed.value_or(1));

    HeadlessDevice device;
    device.date_override = o.date;
    HeadlessKeys keys;
    NullCanvas canvas;
    RecordingAudio audio;
    Platform pf;
    pf.canvas = &canvas;
    pf.audio = &audio;
    pf.device = &device;
    pf.keys = &keys;
    TomlConfigStore config(o.data_dir.empty() ? default_data_dir() : o.data_dir);
    pf.config = &config;

    Game g(pf);
    if (!o.api.empty()) g.api_base = o.api;
    g.seeded = o.seed.has_value();
    g.seed = o.seed.value_or(0);
    g.font_path = SKRUMBLE_FONT_PATH;

    auto t0 = Clock::now();
    g.startup();
    double startup_us = micros(t0, Clock::now());
    if (!o.aisle.empty()) g.aisle = o.aisle;

    if (o.dump_store) {
        g.start_round();
        std::cout << store_report(g) << std::endl;
        return 0;
    }

    Autopilot bot(g, g.seed);
    bot.rounds_left = o.autopilot ? o.rounds : 0;
    const float dt = 1.0f / static_cast<float>(o.fps);
    FrameStats update_cost, draw_cost;
    int finished = 0;
    int last_trace = -1;
    bool in_round = false;
    double idle_time = 0.0;
    double round_time = 0.0;

    while (!device.quit) {
        auto a = Clock::now();
        g.frame(dt);
        auto b = Clock::now();
        g.draw();
        auto c = Clock::now();
        update_cost.add(micros(a, b));
        draw_cost.add(micros(b, c));

        bool playing = g.screen == "play" || g.screen == "paused";
        if (playing && !in_round) {
            in_round = true;
            last_trace = -1;
            round_time = 0.0;
            idle_time = 0.0;
        }
        if (in_round) {
            round_time += dt;
            int sec = static_cast<int>(std::floor(g.elapsed));
            if (o.trace && g.screen == "play" && sec > last_trace) {
                last_trace = sec;
                std::cout << trace_report(g) << '\n';
            }
            if (!playing) {
                in_round = false;
                ++finished;
                std::cout << round_report(g) << std::endl;
                if (bot.rounds_left > 0) --bot.rounds_left;
                if (o.autopilot && finished >= o.rounds) break;
            } else if (round_time > ROUND_LIMIT_SECONDS) {
                std::cerr << "skrumble: a round did not finish within " << ROUND_LIMIT_SECONDS << " s\n";
                return 1;
            }
        } else {
            idle_time += dt;
            if (!o.autopilot && idle_time >= IDLE_SECONDS) break;
            if (o.autopilot && idle_time >= ROUND_LIMIT_SECONDS) {
                std::cerr << "skrumble: the autopilot could not start a round from " << g.screen << "\n";
                return 1;
            }
        }
        if (o.autopilot) bot.step(dt);
    }

    if (o.bench) {
        nlohmann::ordered_json j;
        j["event"] = "bench";
        j["frames"] = update_cost.count();
        j["update_us"] = {{"mean", update_cost.mean()}, {"p99", update_cost.p99()}, {"max", update_cost.max()}};
        j["draw_us"] = {{"mean", draw_cost.mean()}, {"p99", draw_cost.p99()}, {"max", draw_cost.max()}};
        j["startup_us"] = startup_us;
        std::cout << j.dump() << std::endl;
    }
    return 0;
}
