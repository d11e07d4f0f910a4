#pragma once
#include <chrono>

#include "platform/frame_loop.h"

// Times a window's start-up: from a moment the caller picks (before the window opens) to the
// end of the first drawn frame, and the game's own start-up within it.
class FirstFrameWatch final : public FrameObserver {
public:
    using Clock = std::chrono::steady_clock;
    explicit FirstFrameWatch(Clock::time_point start) : start_(start) {}
    bool after_frame(const FrameTimes&) override {
        if (first_frame_us_ < 0.0) first_frame_us_ = since_start();
        return true;
    }
    double since_start() const { return std::chrono::duration<double, std::micro>(Clock::now() - start_).count(); }
    // Negative until a frame has been drawn.
    double first_frame_us() const { return first_frame_us_; }

private:
    Clock::time_point start_;
    double first_frame_us_ = -1.0;
};
