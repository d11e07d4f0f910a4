#pragma once
// What the hands are doing: the touch stick, the buttons of this frame, the key bindings, the
// gamepad's stick and d-pad, and the focus ring they share.

#include <array>
#include <optional>
#include <string>

#include "base/vec2.h"
#include "content/controls.h"
#include "content/hand_hints.h"
#include "sim/shell/button_list.h"
#include "sim/shell/screen.h"
#include "ports/input_event.h"

struct InputState {
    int joy_idx = -1;
    Vec2 joy_o;
    Vec2 joy_p;
    ButtonList btns;
    // The screen btns were drawn on: a key that comes after a change of screen, before the next
    // draw, finds no ring on the buttons of the screen before.
    Screen btns_screen = Screen::Title;
    std::string btn_down;
    float btn_t = 0.0f;
    // The hands the player used last, which the how-to lines speak to: set by every input event.
    Hands hands = Hands::Keys;
    // The title's back from a keyboard or pad asks first; a second one within this time leaves.
    float leave_t = 0.0f;
    // The keys the controls are on, in the order of CONTROLS, and the control waiting on the
    // controls screen for its new key, if any.
    std::array<Key, CONTROLS.size()> binds{};
    std::optional<Control> binding;
    // The gamepad: its stick (dead zone removed) and the d-pad held as bits of PadButton.
    Vec2 pad_stick;
    unsigned pad_dpad = 0;
    // The focus ring of the pad and the keys: the menu button it is on, and whether it shows (once
    // the pad or a key is used on a menu, until a touch or a click).
    std::string focus;
    bool focus_shown = false;
    // Shift, from its own key events, so Shift+Tab plays back the same from a replay.
    bool shift_held = false;
};
