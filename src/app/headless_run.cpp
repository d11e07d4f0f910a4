/*
 * Drives a game in fixed time steps with no window, and prints its reports to stdout and its
 * failures to stderr. Sound dumps and plain captures leave before a game is made; a store dump
 * leaves after start-up. Otherwise one loop updates, draws and times a frame, follows the round
 * through the screen name, then lets the bot act. The loop's flags and timers carry over from pass
 * to pass, so the order of its blocks matters. Status 1 means the run could not do what was asked.
 */
#include "app/headless_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autopilot.h"
#include "app/capture.h"
#include "app/frame_stats.h"
#include "app/options.h"
#include "app/reports.h"
#include "app/sound_dump.h"
#include "main/game.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_keys.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/soft_screen.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/toml_config_store.h"

namespace {
using Clock = std::chrono::steady_clock;

// Keeps the fraction of a microsecond; a is the earlier moment, or the result is negative.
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
    // With the bot and a round time, the picture comes from real play further down; a capture
    // lacking either one goes to run_capture.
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
    device.display = o.bench || live_capture;
    screen.set_raster(o.bench);
    screen.canvas().set_tessellate(o.bench);
    const CaptureDef* live_def = live_capture ? find_capture(o.capture) : nullptr;
    if (live_capture && !live_def) return run_capture(o);  // reports the unknown name
    RecordingAudio audio;
    // pf holds plain pointers to the locals around it. They are declared before g, so they are
    // destroyed after it and outlive the game.
    Platform pf;
    pf.canvas = &screen.canvas();
    pf.view_w = static_cast<float>(o.size_w);
    pf.view_h = static_cast<float>(o.size_h);
    pf.audio = &audio;
    pf.device = &device;
    pf.keys = &keys;
    TomlConfigStore config(o.data_dir.empty() ? default_data_dir() : o.data_dir);
    pf.config = &config;

    Game g(pf);
    if (!o.api.empty()) g.api_base = o.api;
    // seeded tells an explicit --seed 0 from no seed at all, since both leave 0 in seed.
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
    bot.aisle = o.aisle;
    // Game time moves by this step however long a frame really takes. At 60 frames per second it
    // is 1/60 s; parse_options refuses an fps below 1, so the division holds.
    const float dt = 1.0f / static_cast<float>(o.fps);
    FrameStats update_cost, draw_cost, raster_cost;
    int finished = 0;
    int last_trace = -1;
    bool in_round = false;
    double idle_time = 0.0;
    double round_time = 0.0;
    std::vector<double> second;
    int busy_sec = -1, busiest_at = -1;
    double busiest_p99 = 0.0;

    while (!device.quit) {
        auto a = Clock::now();
        g.frame(dt);
        auto b = Clock::now();
        screen.begin_frame();
        auto b2 = Clock::now();
        g.draw();
        auto c = Clock::now();
        screen.end_frame();
        auto d = Clock::now();
        update_cost.add(micros(a, b));
        draw_cost.add(micros(b2, c));
        // Raster time is the two outer spans, begin_frame and end_frame, so that draw_cost holds
        // g.draw() alone.
        raster_cost.add(micros(b, b2) + micros(c, d));
        // in_round still has its value from the pass before, so the frame that opens a round is
        // not counted here.
        if (in_round && g.screen == "play") {
            // The busiest second of the round: the worst p99 of update plus draw within one second.
            int sec = static_cast<int>(std::floor(g.elapsed));
            if (sec != busy_sec && !second.empty()) {
                std::sort(second.begin(), second.end());
                // The index is cut down to a whole number: 60 samples give 0.99 * 59 = 58.41, so
                // entry 58, the second highest. A single sample gives entry 0. The list is sorted
                // first and is never empty here.
                double p99 = second[static_cast<std::size_t>(0.99 * static_cast<double>(second.size() - 1))];
                if (p99 > busiest_p99) {
                    busiest_p99 = p99;
                    busiest_at = busy_sec;
                }
                second.clear();
            }
            busy_sec = sec;
            second.push_back(micros(a, b) + micros(b2, c));
        }
        // Takes the first play frame at or past the asked time. The same state is then drawn a
        // second time with pixels on, without another g.frame(), so the picture shows exactly this
        // moment.
        if (live_capture && g.screen == "play" && g.elapsed >= *o.at) {
            // The pause card and the intro card are shown over this very moment.
            if (o.capture == "paused" || o.capture == "intro") g.screen = o.capture;
            screen.set_raster(true);
            screen.canvas().set_tessellate(true);
            screen.begin_frame();
            if (live_def->draw) live_def->draw(g, screen.canvas());
            else g.draw();
            screen.end_frame();
            if (!screen.write_png(o.out)) {
                std::cerr << "skrumble: cannot write " << o.out << "\n";
                return 1;
            }
            return 0;
        }

        // A paused round still counts as playing, so opening the pause screen does not report it
        // as finished.
        bool playing = g.screen == "play" || g.screen == "paused";
        if (playing && !in_round) {
            in_round = true;
            // Back to -1 so that second 0 of the new round gets its trace line too.
            last_trace = -1;
            round_time = 0.0;
            idle_time = 0.0;
        }
        if (in_round) {
            round_time += dt;
            int sec = static_cast<int>(std::floor(g.elapsed));
            // Many frames share one whole second; only the first of them passes, so 60 frames
            // within second 3 print one line.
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
                // round_time adds dt on paused frames as well, so a round left on pause also ends
                // here. At 60 frames per second the limit is about 24,000 frames.
                std::cerr << "skrumble: a round did not finish within " << ROUND_LIMIT_SECONDS << " s\n";
                return 1;
            }
        } else {
            // Counts from the start or from the end of the last round, as a new round sets it to
            // zero. Without the bot the run ends normally after 10 s; with it, 400 s outside a
            // round is a failure.
            idle_time += dt;
            if (!o.autopilot && idle_time >= IDLE_SECONDS) break;
            if (o.autopilot && idle_time >= ROUND_LIMIT_SECONDS) {
                std::cerr << "skrumble: the autopilot could not start a round from " << g.screen << "\n";
                return 1;
            }
        }
        // The bot moves after the frame has been judged, so what it does shows in the next
        // g.frame().
        if (o.autopilot) bot.step(dt);
        for (const auto& [id, price] : bot.bought) std::cout << shop_report(id, price) << std::endl;
        bot.bought.clear();
    }

    // A successful live capture has already returned, so coming here means the rounds ran out or
    // the game quit first.
    if (live_capture) {
        std::cerr << "skrumble: the run ended before round time " << *o.at << " s; nothing captured\n";
        return 1;
    }
    if (o.bench) {
        nlohmann::ordered_json j;
        j["event"] = "bench";
        j["frames"] = update_cost.count();
        j["update_us"] = {{"mean", update_cost.mean()}, {"p99", update_cost.p99()}, {"max", update_cost.max()}};
        j["draw_us"] = {{"mean", draw_cost.mean()}, {"p99", draw_cost.p99()}, {"max", draw_cost.max()}};
        j["raster_us"] = {{"mean", raster_cost.mean()}, {"p99", raster_cost.p99()}, {"max", raster_cost.max()}};
        const CanvasStats& cs = screen.canvas().stats();
        // At least 1, so a canvas that counted no frames does not cause a division by zero.
        double frames = static_cast<double>(std::max<long long>(cs.frames, 1));
        j["vertices_per_frame"] = static_cast<double>(cs.vertices) / frames;
        j["batches_per_frame"] = static_cast<double>(cs.batches) / frames;
        j["glyph_resets"] = cs.glyph_resets;
        // Stays at elapsed -1 and cost 0 when no second of play was completed and measured.
        j["busiest_second"] = {{"elapsed", busiest_at}, {"update_draw_p99_us", busiest_p99}};
        j["startup_us"] = startup_us;
        std::cout << j.dump() << std::endl;
    }
    return 0;
}
