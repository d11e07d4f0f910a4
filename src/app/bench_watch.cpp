#include "app/bench_watch.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/round_watch.h"
#include "main/game.h"
#include "platform/sdl/sdl_canvas.h"

bool BenchWatch::after_frame(const FrameTimes& f) {
    update_cost_.add(f.update_us);
    draw_cost_.add(f.draw_us);
    raster_cost_.add(f.raster_us);
    if (rounds_.in_round() && g_.screen == "play") {
        // The busiest second of the round: the worst p99 of update plus draw within one second.
        int sec = static_cast<int>(std::floor(g_.elapsed));
        if (sec != busy_sec_ && !second_.empty()) {
            std::sort(second_.begin(), second_.end());
            double p99 = second_[static_cast<std::size_t>(0.99 * static_cast<double>(second_.size() - 1))];
            if (p99 > busiest_p99_) {
                busiest_p99_ = p99;
                busiest_at_ = busy_sec_;
            }
            second_.clear();
        }
        busy_sec_ = sec;
        second_.push_back(f.update_us + f.draw_us);
    }
    return true;
}

std::string BenchWatch::report(const CanvasStats& cs, double startup_us) const {
    nlohmann::ordered_json j;
    j["event"] = "bench";
    j["frames"] = update_cost_.count();
    j["update_us"] = {{"mean", update_cost_.mean()}, {"p99", update_cost_.p99()}, {"max", update_cost_.max()}};
    j["draw_us"] = {{"mean", draw_cost_.mean()}, {"p99", draw_cost_.p99()}, {"max", draw_cost_.max()}};
    j["raster_us"] = {{"mean", raster_cost_.mean()}, {"p99", raster_cost_.p99()}, {"max", raster_cost_.max()}};
    double frames = static_cast<double>(std::max<long long>(cs.frames, 1));
    j["vertices_per_frame"] = static_cast<double>(cs.vertices) / frames;
    j["batches_per_frame"] = static_cast<double>(cs.batches) / frames;
    j["glyph_resets"] = cs.glyph_resets;
    j["busiest_second"] = {{"elapsed", busiest_at_}, {"update_draw_p99_us", busiest_p99_}};
    j["startup_us"] = startup_us;
    return j.dump();
}
