/*
 * Gathers frame costs during a run and reports them as one JSON object. after_frame() adds each
 * frame to the overall figures and, during play, to a batch for the current second of the round;
 * close_second() reduces that batch and keeps it if it is the worst so far. report() picks up any
 * remaining raster timings and writes the result.
 */
#include "app/bench_watch.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/round_watch.h"
#include "main/game.h"
#include "platform/alloc_count.h"
#include "platform/headless/headless_host.h"
#include "platform/sdl/sdl_canvas.h"

bool BenchWatch::after_frame(const FrameTimes& f) {
    update_cost_.add(f.update_us);
    draw_cost_.add(f.draw_us);
    if (f.rasterised) raster_cost_.add(f.raster_us);
    const bool playing = rounds_.in_round() && g_.screen == "play";
    // Done only outside play, so that the extra rasterising does not fall between the frames being
    // measured.
    if (!playing) rasterise_kept();
    if (playing) {
        // The busiest second of the round: the worst p99 of update plus draw within one second.
        int sec = static_cast<int>(std::floor(g_.elapsed));
        // Frames are grouped by whole seconds of elapsed time: 12.98 belongs to second 12, and the
        // first frame at 13.01 closes that batch before joining the next.
        if (sec != busy_sec_ && !second_.empty()) close_second();
        busy_sec_ = sec;
        second_.push_back(f.update_us + f.draw_us);
        second_allocs_.push_back(f.allocs);
        play_us_ += f.update_us + f.draw_us;
        ++play_frames_;
        // The round's first second is left out of the settled allocation figures: a frame at 0.9
        // is skipped, one at 1.0 counts.
        if (sec >= 1) {
            ++settled_frames_;
            settled_allocs_ += f.allocs;
            settled_allocs_max_ = std::max(settled_allocs_max_, f.allocs);
        }
    } else if (!second_.empty()) {
        // Leaving play closes the partial second, so its frames don't mix with those of a later
        // round. Returning within the same second starts a fresh batch.
        close_second();
    }
    return true;
}

void BenchWatch::close_second() {
    std::vector<double> sorted = second_;
    std::sort(sorted.begin(), sorted.end());
    // The index is rounded down: for 60 frames, 0.99 * 59 = 58.41 picks index 58, the second
    // slowest. The batch must not be empty, which both callers check.
    double p99 = sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
    // A tie keeps the earlier second. The allocation figures belong to this same second, not to
    // the one with the most allocations.
    if (p99 > busiest_p99_) {
        busiest_p99_ = p99;
        busiest_at_ = busy_sec_;
        long long sum = 0, most = 0;
        for (long long a : second_allocs_) {
            sum += a;
            most = std::max(most, a);
        }
        busiest_allocs_mean_ = static_cast<double>(sum) / static_cast<double>(second_allocs_.size());
        busiest_allocs_max_ = most;
    }
    second_.clear();
    second_allocs_.clear();
}

void BenchWatch::rasterise_kept() {
    if (!host_) return;
    for (double us : host_->rasterise_kept()) raster_cost_.add(us);
}

std::string BenchWatch::report(const CanvasStats& cs, double startup_us) {
    // Collects what is still kept if the run ended during play; it must come before the raster
    // figures are read below.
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
    // At least 1, so a run without canvas frames reports 0 rather than dividing by zero.
    double frames = static_cast<double>(std::max<long long>(cs.frames, 1));
    j["vertices_per_frame"] = static_cast<double>(cs.vertices) / frames;
    j["batches_per_frame"] = static_cast<double>(cs.batches) / frames;
    j["glyph_resets"] = cs.glyph_resets;
    double play_mean = play_frames_ ? play_us_ / static_cast<double>(play_frames_) : 0.0;
    nlohmann::ordered_json busiest = {{"elapsed", busiest_at_},
                                      {"update_draw_p99_us", busiest_p99_},
                                      {"round_mean_us", play_mean}};
    // Without the counting operator new (a test binary) there is nothing honest to report.
    if (AllocCount::hooked.load()) {
        busiest["allocs_per_frame"] = {{"mean", busiest_allocs_mean_}, {"max", busiest_allocs_max_}};
        double settled = settled_frames_ ? static_cast<double>(settled_allocs_) / static_cast<double>(settled_frames_) : 0.0;
        j["play_allocs_per_frame"] = {{"mean", settled}, {"max", settled_allocs_max_}};
    }
    j["busiest_second"] = busiest;
    j["startup_us"] = startup_us;
    return j.dump();
}
