#pragma once
#include <string>

#include "platform/core/frame_loop.h"

struct CaptureDef;
class Game;
class SoftScreen;

// Waits for round time `at` in a real round, then draws that moment to a PNG and stops the run.
class LiveCapture final : public FrameObserver {
public:
    LiveCapture(Game& g, SoftScreen& screen, const CaptureDef& def, double at, std::string out)
        : g_(g), screen_(screen), def_(def), at_(at), out_(std::move(out)) {}
    bool after_frame(const FrameTimes& f) override;
    bool taken() const { return taken_; }
    // 0 once the picture is written, 1 when it could not be or the run ended before it.
    int status() const { return status_; }

private:
    Game& g_;
    SoftScreen& screen_;
    const CaptureDef& def_;
    double at_;
    std::string out_;
    bool taken_ = false;
    int status_ = 1;
};
