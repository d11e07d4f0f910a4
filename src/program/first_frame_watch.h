#pragma once
#include "app/launch_clock.h"
#include "platform/core/frame_loop.h"

// Times a window's start-up from launch: to its first frame on the screen (the backdrop, shown
// before the game starts up) and to the game's first drawn frame, with that frame's own costs.
class FirstFrameWatch final : public FrameObserver {
public:
    void shown() {
        if (shown_us_ < 0.0) shown_us_ = us_since_launch();
    }
    bool after_frame(const FrameTimes& f) override {
        if (drawn_us_ < 0.0) {
            drawn_us_ = us_since_launch();
            drawn_ = f;
        }
        return true;
    }
    // Negative until it has happened.
    double first_frame_us() const { return shown_us_; }
    double first_drawn_us() const { return drawn_us_; }
    const FrameTimes& first_drawn() const { return drawn_; }

private:
    double shown_us_ = -1.0;
    double drawn_us_ = -1.0;
    FrameTimes drawn_;
};
