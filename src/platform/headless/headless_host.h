#pragma once
#include "platform/frame_loop.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/soft_screen.h"

// Fixed-step frames on the software screen, as fast as they come; no input of its own.
class HeadlessHost final : public FrameHost {
public:
    HeadlessHost(SoftScreen& screen, HeadlessDevice& device, float dt) : screen_(screen), device_(device), dt_(dt) {}
    // Rasterise only every nth frame (1: all); the others are tessellated and dropped.
    void sample_raster(int every) { every_ = every < 1 ? 1 : every; }
    float elapsed() override { return dt_; }
    void begin_draw() override {
        if (every_ > 1) {
            sampled_ = frame_++ % every_ == 0;
            screen_.set_raster(sampled_);
        }
        screen_.begin_frame();
    }
    void end_draw() override { screen_.end_frame(); }
    bool quitting() const override { return device_.quit; }
    bool rasterised() const override { return sampled_; }

private:
    SoftScreen& screen_;
    HeadlessDevice& device_;
    float dt_;
    int every_ = 1;
    long long frame_ = 0;
    bool sampled_ = true;
};
