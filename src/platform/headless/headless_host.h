#pragma once
#include <vector>

#include "platform/core/draw_list.h"
#include "platform/core/frame_loop.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/soft_screen.h"

// Fixed-step frames on the software screen, as fast as they come; no input of its own.
class HeadlessHost final : public FrameHost {
public:
    HeadlessHost(SoftScreen& screen, HeadlessDevice& device, float dt) : screen_(screen), device_(device), dt_(dt) {}
    // Rasterise every frame (1), or only a sample: every nth frame's list is kept and rasterised
    // later by rasterise_kept, so the software raster's sweep of the caches, which no GPU makes,
    // never lands among the frames being timed.
    void sample_raster(int every);
    // Rasterises the frames kept since the last call, and gives what each took in microseconds.
    // A glyph page may have been refilled since: the pixels can differ, the work does not.
    const std::vector<double>& rasterise_kept();
    float elapsed() override { return dt_; }
    void begin_draw() override;
    void end_draw() override { screen_.end_frame(); }
    bool quitting() const override { return device_.quit; }
    bool rasterised() const override { return every_ == 1; }

private:
    // Enough kept frames for a round at 60 frames a second, one frame in 97; a
    // bench rasterises them whenever play pauses.
    static constexpr int MAX_KEPT = 100;
    SoftScreen& screen_;
    HeadlessDevice& device_;
    float dt_;
    int every_ = 1;
    long long frame_ = 0;
    std::vector<DrawList> kept_;
    int kept_count_ = 0;
    std::vector<double> raster_us_;
};
