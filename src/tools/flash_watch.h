#pragma once
#include <string>
#include <vector>

#include "tools/flash_meter.h"
#include "platform/core/frame_loop.h"

class Game;
class SoftScreen;

// Renders every frame of a run and measures its flashes; with a time limit it ends the run there.
class FlashWatch final : public FrameObserver {
public:
    // Blocks of BLOCK x BLOCK pixels, each measured from every other pixel.
    static constexpr int BLOCK = 16;

    FlashWatch(Game& g, SoftScreen& screen, int fps, double seconds);
    bool after_frame(const FrameTimes& f) override;
    // One JSON line: the worst second of general and of red flashes, with where the run was.
    std::string report() const;
    bool pass() const { return meter_.report().pass(); }

private:
    Game& g_;
    SoftScreen& screen_;
    int fps_, bx_, by_;
    double seconds_;
    FlashMeter meter_;
    std::vector<float> r_, gr_, b_;
    // The screen shown at the end of each worst second so far.
    std::string worst_screen_, worst_red_screen_;
    int worst_seen_ = 0, worst_red_seen_ = 0;
    double worst_area_ = 0.0, worst_red_area_ = 0.0;
};
