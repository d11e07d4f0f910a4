#include "tools/screen_tour.h"

#include <array>

#include "sim/game.h"
#include "sim/shell/actions.h"

namespace {
// The buttons pressed, in turn, from the title: every menu and back, then into a round, its
// pause and out again.
constexpr std::array<const char*, 22> PRESSES = {
    "moves", "controls", "controls_back", "settings", "back",  "shop",         "back",  "badges",
    "back",  "party",    "back",          "trip",     "trip_quit", "play",     "back",  "play",
    "aisle:zindle", "go", "pause", "resume", "pause", "quit",
};
constexpr double SECONDS_PER_STOP = 1.5;
}  // namespace

ScreenTour::ScreenTour(Game& g, int fps) : g_(g), frames_per_stop_(static_cast<int>(SECONDS_PER_STOP * fps)) {}

bool ScreenTour::after_frame(const FrameTimes&) {
    if (++frame_ < frames_per_stop_) return true;
    frame_ = 0;
    if (stop_ == PRESSES.size()) return false;
    activate(g_, PRESSES[stop_++]);
    return true;
}
