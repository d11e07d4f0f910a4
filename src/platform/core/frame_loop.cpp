/*
 * Runs at most one frame for each call of step: the host is pumped, the size passed on, the game
 * updated and drawn, and the timings handed to the observers. done_ latches, so once step has
 * returned false it keeps doing so.
 */
#include "platform/core/frame_loop.h"

#include <chrono>

#include "content/frame_limits.h"
#include "platform/core/alloc_count.h"
#include "platform/core/game_entry.h"

namespace {
using Clock = std::chrono::steady_clock;

double micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}
}  // namespace

bool FrameLoop::step() {
    if (done_ || host_.quitting()) {
        done_ = true;
        return false;
    }
    // A display faster than the game's shortest frame shows the frame before once more.
    const float dt = carry_s_ + host_.elapsed();
    if (dt < MIN_FRAME_S) {
        // Nothing runs, but the time is kept: if the limit were 5 ms, two steps of 3 ms would give
        // one frame of 6 ms.
        carry_s_ = dt;
        return true;
    }
    carry_s_ = 0.0f;
    host_.pump(game_);
    if (between_) between_();
    float vw = 0.0f, vh = 0.0f;
    if (host_.view_size(vw, vh)) {
        game_.resize(vw, vh);
        game_.set_beyond(host_.beyond());
    }
    FrameTimes f;
    f.dt = dt;
    const long long allocs = AllocCount::now();
    auto a = Clock::now();
    game_.frame(f.dt);
    auto b = Clock::now();
    host_.begin_draw();
    auto c = Clock::now();
    game_.draw();
    auto d = Clock::now();
    // Taken before end_draw, so allocations made there are not counted.
    f.allocs = AllocCount::now() - allocs;
    host_.end_draw();
    auto e = Clock::now();
    f.update_us = micros(a, b);
    f.draw_us = micros(c, d);
    f.raster_us = micros(b, c) + micros(d, e);
    f.rasterised = host_.rasterised();
    for (FrameObserver* o : observers_) {
        if (!o->after_frame(f)) {
            done_ = true;
            break;
        }
    }
    if (game_.quit_requested()) done_ = true;
    return !done_;
}
