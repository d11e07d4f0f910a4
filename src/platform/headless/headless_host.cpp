/*
 * Draws frames at once, or keeps a sample of their draw lists to be rasterised and timed later.
 * sample_raster picks the mode, begin_draw gives the canvas a slot for a sampled frame, and
 * rasterise_kept works through the filled slots and frees them.
 */
#include "platform/headless/headless_host.h"

#include <chrono>

#include "platform/sdl/sdl_canvas.h"

void HeadlessHost::sample_raster(int every) {
    every_ = every < 1 ? 1 : every;
    screen_.set_raster(every_ == 1);
    // Sized in one go, so that the slot pointers handed to the canvas stay valid.
    if (every_ > 1) kept_.resize(MAX_KEPT);
}

void HeadlessHost::begin_draw() {
    if (every_ > 1) {
        // Past the last free slot samples are skipped until the kept ones are rasterised.
        const bool keep = frame_++ % every_ == 0 && kept_count_ < MAX_KEPT;
        screen_.canvas().keep_frames(keep ? &kept_[static_cast<size_t>(kept_count_++)] : nullptr);
    }
    screen_.begin_frame();
}

// The result is a member that the next call overwrites.
const std::vector<double>& HeadlessHost::rasterise_kept() {
    raster_us_.clear();
    for (int k = 0; k < kept_count_; ++k) {
        auto a = std::chrono::steady_clock::now();
        screen_.rasterise(kept_[static_cast<size_t>(k)]);
        raster_us_.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - a).count());
    }
    kept_count_ = 0;
    return raster_us_;
}
