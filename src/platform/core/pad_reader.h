#pragma once
#include <array>
#include <vector>

#include "base/vec2.h"
#include "ports/input_event.h"

// Turns a gamepad read by polling (the browser's Gamepad API) into the game's pad events: a button
// event for every button that went down or up since the last read, and a stick event when the
// stick moved enough to matter. SDL's pads arrive as events and use only the stick's dead zone.
class PadReader {
public:
    static constexpr std::size_t BUTTONS = 7;  // PadButton's values
    struct Read {
        std::array<bool, BUTTONS> down{};
        float x = 0.0f, y = 0.0f;  // left stick, each -1 to 1
    };
    // The events since the last read, appended to out.
    void read(const Read& now, std::vector<InputEvent>& out);

    // A stick's deflection: a round dead zone, then rescaled so that just past it is near nothing
    // and a full push is 1.
    static Vec2 stick_of(float x, float y);

private:
    Read last_;
    Vec2 last_stick_;
};
