#pragma once
// What an honest game can record. The recorder keeps no round that goes beyond these, and the
// reader refuses a file that does before anything of it is played.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "content/frame_limits.h"
#include "content/store_layout.h"
#include "sim/record/replay.h"

struct ReplayBounds {
    // The round's own time, twice over for its slow-motion and hit-stops, its end countdown, and
    // twenty minutes on the intro card and paused. A round left longer than that is not recorded.
    static constexpr double MAX_TIME_S = 2.0 * ROUND_LEN + END_COUNTDOWN + 20.0 * 60.0;
    // At the fastest frames the game runs, that much time.
    static constexpr std::size_t MAX_FRAMES = static_cast<std::size_t>(MAX_TIME_S / MIN_FRAME_S);
    // Between two frames: a person's presses (ten fingers and a few keys or buttons), and the
    // moves of a quick mouse and every finger over a hitch of the longest frame.
    static constexpr std::size_t MAX_EVENTS = 128;
    static constexpr std::size_t MAX_PRESSES = 16;
    // Fingers come after the mouse's 0, by the low 16 bits of the platform's finger id.
    static constexpr int MAX_TOUCH_INDEX = 0x10000;
    // Touches land in or near the view; a dragged mouse may leave the window.
    static constexpr float MAX_POS = 100000.0f;

    // A daily's save says of the rounds before only whether there were this many: the early
    // rounds' how-to lines show in fewer (announcements.cpp).
    static constexpr int EARLY_ROUNDS = 3;
    // The settings a daily plays by: each changes what happens in the round or where its buttons
    // sit. Everything else the save holds the daily sets aside or only draws differently.
    static constexpr std::pair<const char*, const char*> DAILY_SETTINGS[] = {
        {"settings", "calm"}, {"settings", "one_thumb"}, {"settings", "shake"}, {"settings", "lefty"},
        {"access", "brown_tap"}};

    static bool dt_fits(float dt) { return dt >= MIN_FRAME_S && dt <= MAX_FRAME_S; }
    static bool view_fits(float w, float h) { return w == VIEW_WIDE && h >= VIEW_MIN_H && h <= VIEW_MAX_H; }
    // The events of one frame: few enough, and each one the platform could deliver.
    static bool events_fit(const std::vector<ReplayEvent>& events);
    // Why no honest game recorded r; "" when one could have.
    static std::string refusal(const Replay& r);
};
