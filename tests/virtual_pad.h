#pragma once
// A pad driver that works SDL's virtual controller: each button and stick change is set on the
// virtual joystick and then delivered, by whatever the test hands over.
#include <SDL.h>

#include <functional>

#include "pad_round.h"

inline PadDriver virtual_pad_driver(SDL_Joystick* stick, std::function<void()> deliver) {
    static constexpr SDL_GameControllerButton OF[] = {
        SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_DPAD_UP,   SDL_CONTROLLER_BUTTON_DPAD_DOWN,  SDL_CONTROLLER_BUTTON_DPAD_LEFT,
        SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
    return PadDriver{[stick, deliver](PadButton b, bool down) {
                         SDL_JoystickSetVirtualButton(stick, OF[static_cast<int>(b)], down ? 1 : 0);
                         deliver();
                     },
                     [stick, deliver](Vec2 v) {
                         SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(v.x * 32767));
                         SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(v.y * 32767));
                         deliver();
                     }};
}
