#pragma once
#include "base/vec2.h"

// Keys the game cares about; everything else arrives as Other. The letters and digits after F11
// are there for players who move the controls onto other keys.
enum class Key {
    Other, Left, Right, Up, Down, A, D, W, S, B, Space, Enter, Escape, F11,
    C, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, T, U, V, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Tab, Shift, Ctrl
};

// The letter or digit a key types, lower case ('a', '7'), or 0 for the others; and back.
char key_char(Key k);
Key key_of_char(char c);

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
