#pragma once
// The keyboard controls a player can move to other keys, with the keys they start on, and the
// names keys are shown by.
#include <array>
#include <cstdint>
#include <string_view>

#include "ports/input_event.h"

struct ControlDef {
    std::string_view id;     // saved under this in the save's controls section
    std::string_view label;  // on the controls screen
    Key key;                 // out of the box
};

extern const std::array<ControlDef, 7> CONTROLS;

// A control, in the order of CONTROLS, whose ids are its names.
enum class Control : std::uint8_t { Left, Right, Up, Down, Scream, Brown, Pause };
std::string_view name_of(Control c);

// Keys that keep their own jobs and are never given to a control: the arrows always move, Enter
// always accepts, Escape always goes back, F11 is the window's.
bool key_is_fixed(Key k);
// "SPACE", "Q", "7": what a key is called on screen and in the save; "" for Other.
std::string_view key_name(Key k);
Key key_named(std::string_view name);
// "Space", "Q", "7": a key as a line of text names it among other words.
std::string_view key_label(Key k);
