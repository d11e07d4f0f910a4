#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/autopilot.h"
#include "tools/frame_stats.h"
#include "tools/play_frames.h"
#include "platform/core/frame_loop.h"

class Game;

// The page's bench (?bench&seed=N): the autopilot plays one seeded round, as `--headless
// --autopilot --bench` does, and the frame costs go out as one JSON object once it is over.
class WebBench final : public FrameObserver {
public:
    WebBench(Game& g, uint64_t seed, std::function<void(const std::string&)> report)
        : g_(g), bot_(g, seed), report_(std::move(report)) {}
    bool after_frame(const FrameTimes& f) override;

private:
    Game& g_;
    Autopilot bot_;
    std::function<void(const std::string&)> report_;
    FrameStats update_cost_, draw_cost_, submit_cost_;
    std::vector<PlayFrame> frames_;
    bool in_round_ = false, done_ = false;
};
