#include "tools/screen_tour.h"

#include <array>

#include "sim/game.h"
#include "sim/shell/actions.h"

namespace {
// The buttons pressed, in turn, from the title: every menu and back, then into a round, its
// pause and out again.
constexpr std::array<Press, 22> PRESSES = {
    Action::Moves, Action::Controls, Action::ControlsBack, Action::Settings, Action::Back, Action::Shop,
    Action::Back,  Action::Badges,   Action::Back,         Action::Party,    Action::Back, Action::Trip,
    Action::TripQuit, Action::Play,  Action::Back,         Action::Play,     aisle_press(Aisle::Zindle),
    Action::Go,    Action::Pause,    Action::Resume,       Action::Pause,    Action::Quit,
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
