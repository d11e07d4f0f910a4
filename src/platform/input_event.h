#pragma once
#include "base/vec2.h"

// Keys the game cares about; everything else arrives as Other.
enum class Key { Other, Left, Right, Up, Down, A, D, W, S, B, Space, Enter, Escape, F11 };

// A gamepad's buttons the game uses, by their place on the pad (south is A on most pads).
enum class PadButton { South, East, Start, Up, Down, Left, Right };

struct InputEvent {
    // PadStick carries the left stick's deflection in pos, each axis from -1 to 1, dead zone removed.
    enum class Kind { TouchDown, TouchUp, TouchMove, KeyDown, KeyUp, PadDown, PadUp, PadStick };
    Kind kind = Kind::TouchDown;
    int index = 0;      // touch index; the mouse is touch 0
    Vec2 pos;           // view units
    Key key = Key::Other;
    bool repeat = false; // key auto-repeat
    PadButton pad = PadButton::South;
};

enum class Lifecycle { Back, FocusLost, Pause, Quit };

// Polling of held keys.
class KeyState {
public:
    virtual ~KeyState() = default;
    virtual bool held(Key k) const = 0;
};
