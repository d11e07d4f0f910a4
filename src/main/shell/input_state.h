#pragma once
// What the hands are doing: the touch stick, the buttons of this frame, the key bindings and the
// gamepad's stick, d-pad and focus ring.

#include <array>
#include <string>

#include "base/vec2.h"
#include "content/controls.h"
#include "content/hand_hints.h"
#include "main/shell/button_list.h"
#include "platform/input_event.h"

struct InputState {
    int joy_idx = -1;
    Vec2 joy_o;
    Vec2 joy_p;
    ButtonList btns;
    std::string btn_down;
    float btn_t = 0.0f;
    // The hands the player used last, which the how-to lines speak to: set by every input event.
    Hands hands = Hands::Keys;
    // The title's back from a keyboard or pad asks first; a second one within this time leaves.
    float leave_t = 0.0f;
    // The keys the controls are on, in the order of CONTROLS, and the control waiting on the
    // controls screen for its new key ("" for none).
    std::array<Key, CONTROLS.size()> binds{};
    std::string binding;
    // The gamepad: its stick (dead zone removed), the d-pad held as bits of PadButton, and the
    // menu button its focus ring is on. The ring shows once the pad is used, until a touch.
    Vec2 pad_stick;
    unsigned pad_dpad = 0;
    std::string pad_focus;
    bool pad_used = false;
};
