#pragma once
#include "platform/frame_loop.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/soft_screen.h"

// Fixed-step frames on the software screen, as fast as they come; no input of its own.
class HeadlessHost final : public FrameHost {
public:
    HeadlessHost(SoftScreen& screen, HeadlessDevice& device, float dt) : screen_(screen), device_(device), dt_(dt) {}
    float elapsed() override { return dt_; }
    void begin_draw() override { screen_.begin_frame(); }
    void end_draw() override { screen_.end_frame(); }
    bool quitting() const override { return device_.quit; }

private:
    SoftScreen& screen_;
    HeadlessDevice& device_;
    float dt_;
};
