#pragma once
#include <map>
#include <optional>

#include "base/vec2.h"
#include "ports/input_event.h"

union SDL_Event;
struct _SDL_GameController;

// Gamepads through SDL's game controller API: every pad that is plugged in drives the game, its
// left stick and d-pad move, south screams, east holds Code Brown, start pauses; its rumble
// stands in for a phone's vibration.
class SdlPad {
public:
    SdlPad() = default;
    ~SdlPad();
    // Starts the game controller subsystem, after the first frame is up since it takes a while;
    // pads already plugged in then arrive as added.
    void start();
    SdlPad(const SdlPad&) = delete;
    SdlPad& operator=(const SdlPad&) = delete;

    // Opens and closes pads as they come and go; the game's event for a button or stick, if any.
    std::optional<InputEvent> handle(const SDL_Event& e);
    // Rumbles every open pad for ms milliseconds; false when none is open.
    bool rumble(int ms);
    bool any() const { return !pads_.empty(); }

    // Left stick deflection from raw axis values (-32768 to 32767), dead zone removed.
    static Vec2 stick_of(int x, int y);

private:
    bool started_ = false;
    std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
    int axis_x_ = 0, axis_y_ = 0;
    Vec2 last_stick_;
};
