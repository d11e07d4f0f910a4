/*
 * Gathers frame costs while the bench runs and turns them into one line of JSON at the end. Every
 * frame feeds the update and draw figures, but only frames inside a round on the play screen are
 * stored one by one for the busiest second. Frames outside play are the chance to rasterise the
 * kept samples. Replays must be added before the report is made, as it merges them with this run's
 * frames.
 */
#include "tools/bench_watch.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "tools/round_watch.h"
#include "sim/game.h"
#include "platform/core/alloc_count.h"
#include "platform/headless/headless_host.h"
#include "platform/sdl/sdl_canvas.h"

bool BenchWatch::after_frame(const FrameTimes& f) {
    update_cost_.add(f.update_us);
    draw_cost_.add(f.draw_us);
    if (f.rasterised) raster_cost_.add(f.raster_us);
    const bool playing = rounds_.in_round() && g_.shell.screen == Screen::Play;
    if (!playing) {
        rasterise_kept();
        return true;
    }
    // Whole seconds of the round's clock: 0.9 gives 0 and 1.0 gives 1, so the settled counts below
    // leave out everything before the first full second.
    const int sec = static_cast<int>(std::floor(g_.round.elapsed));
    frames_.push_back({sec, f.update_us + f.draw_us, f.allocs});
    if (sec >= 1) {
        ++settled_frames_;
        settled_allocs_ += f.allocs;
        settled_allocs_max_ = std::max(settled_allocs_max_, f.allocs);
    }
    return true;
}

void BenchWatch::rasterise_kept() {
    if (!host_) return;
    for (double us : host_->rasterise_kept()) raster_cost_.add(us);
}

std::string BenchWatch::report(const CanvasStats& cs, double startup_us) {
    // A run that ends in play still has samples waiting, so they are timed before any raster
    // figure is read.
    rasterise_kept();
    nlohmann::ordered_json j;
    j["event"] = "bench";
    j["frames"] = update_cost_.count();
    j["update_us"] = {{"mean", update_cost_.mean()}, {"p99", update_cost_.p99()}, {"max", update_cost_.max()}};
    j["draw_us"] = {{"mean", draw_cost_.mean()}, {"p99", draw_cost_.p99()}, {"max", draw_cost_.max()}};
    // Rasterising is sampled: "frames" says how many frames its figures come from.
    j["raster_us"] = {{"mean", raster_cost_.mean()},
                      {"p99", raster_cost_.p99()},
                      {"max", raster_cost_.max()},
                      {"frames", raster_cost_.count()}};
    // At least 1, so a canvas that counted no frames does not cause a division by zero.
    double frames = static_cast<double>(std::max<long long>(cs.frames, 1));
    j["vertices_per_frame"] = static_cast<double>(cs.vertices) / frames;
    j["batches_per_frame"] = static_cast<double>(cs.batches) / frames;
    j["glyph_resets"] = cs.glyph_resets;
    int runs = 1;
    const BusiestSecond b = busiest_second(least_frames(frames_, replays_, runs));
    nlohmann::ordered_json busiest = {{"elapsed", b.sec},
                                      {"update_draw_p99_us", b.p99_us},
                                      {"round_mean_us", b.round_mean_us},
                                      {"runs", runs}};
    // Without the counting operator new (a test binary) there is nothing honest to report.
    if (AllocCount::hooked.load()) {
        busiest["allocs_per_frame"] = {{"mean", b.allocs_mean}, {"max", b.allocs_max}};
        double settled = settled_frames_ ? static_cast<double>(settled_allocs_) / static_cast<double>(settled_frames_) : 0.0;
        j["play_allocs_per_frame"] = {{"mean", settled}, {"max", settled_allocs_max_}};
    }
    // The same figures from this run alone.
    const BusiestSecond own = busiest_second(frames_);
    busiest["this_run"] = {{"elapsed", own.sec}, {"update_draw_p99_us", own.p99_us}, {"round_mean_us", own.round_mean_us}};
    // Copied in whole here, so anything added to busiest must come before this line.
    j["busiest_second"] = busiest;
    j["startup_us"] = startup_us;
    return j.dump();
}
