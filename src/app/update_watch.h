#pragma once
#include "platform/frame_loop.h"

class Game;

// Prints {"event":"update",...} once, when the start-up check has put a notice up.
class UpdateWatch : public FrameObserver {
public:
    explicit UpdateWatch(const Game& g) : g_(g) {}
    bool after_frame(const FrameTimes&) override {
        check();
        return true;
    }
    void check();

private:
    const Game& g_;
    bool printed_ = false;
};
