#pragma once
#include <cstddef>

#include "platform/core/frame_loop.h"

class Game;

// Walks the menus as a player would, pressing one button after another with a pause on every
// screen, so that the flash check sees each screen's own motion and the cuts between them.
class ScreenTour final : public FrameObserver {
public:
    ScreenTour(Game& g, int fps);
    // False once the last screen has had its time.
    bool after_frame(const FrameTimes& f) override;

private:
    Game& g_;
    int frames_per_stop_;
    int frame_ = 0;
    std::size_t stop_ = 0;
};
