#pragma once
#include "ports/input_event.h"

class SdlKeys : public KeyState {
public:
    bool held(Key k) const override;
};

// Maps an SDL keycode to the keys the game knows.
Key key_from_sdl(int sdl_keycode);
