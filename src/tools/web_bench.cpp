/*
 * Gathers the cost of each frame while the autopilot plays, and turns them into one JSON report on
 * the first frame after the round has left the screen. From then on it records and plays nothing
 * but still returns true, so it never stops the loop itself.
 */
#include "tools/web_bench.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "sim/game.h"

bool WebBench::after_frame(const FrameTimes& f) {
    if (done_) return true;
    update_cost_.add(f.update_us);
    draw_cost_.add(f.draw_us);
    submit_cost_.add(f.raster_us);
    const bool playing = g_.shell.screen == Screen::Play || g_.shell.screen == Screen::Paused;
    // Paused and menu frames count in the three overall costs but not here. Allocations are passed
    // as 0 and left out of the report.
    if (g_.shell.screen == Screen::Play)
        frames_.push_back({static_cast<int>(std::floor(g_.round.elapsed)), f.update_us + f.draw_us, 0});
    // Stays set once a round has been seen, so the screens before it are not taken for its end.
    if (playing) in_round_ = true;
    if (in_round_ && !playing) {
        done_ = true;
        const BusiestSecond b = busiest_second(frames_);
        nlohmann::ordered_json j;
        j["event"] = "bench";
        j["frames"] = update_cost_.count();
        j["update_us"] = {{"mean", update_cost_.mean()}, {"p99", update_cost_.p99()}, {"max", update_cost_.max()}};
        j["draw_us"] = {{"mean", draw_cost_.mean()}, {"p99", draw_cost_.p99()}, {"max", draw_cost_.max()}};
        // Handing the frame to WebGL, which the desktop's software raster does not compare with.
        j["submit_us"] = {{"mean", submit_cost_.mean()}, {"p99", submit_cost_.p99()}, {"max", submit_cost_.max()}};
        j["busiest_second"] = {{"elapsed", b.sec}, {"update_draw_p99_us", b.p99_us}, {"round_mean_us", b.round_mean_us}};
        j["chaos"] = g_.modes.result.total;
        report_(j.dump());
        return true;
    }
    bot_.step(f.dt);
    return true;
}
