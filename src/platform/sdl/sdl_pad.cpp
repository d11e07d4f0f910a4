/*
 * Turns SDL controller events into the game's input events and keeps the open pads. Device events
 * open and close pads, button events translate directly, and stick motion and removal share the
 * tail of handle(), which sends a stick event only when the position changed. All pads write to
 * one pair of axis values, so the game sees a single stick.
 */
#include "platform/sdl/sdl_pad.h"

#include "platform/core/pad_reader.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {
std::optional<PadButton> button_of(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        default: return std::nullopt;
    }
}
}  // namespace

void SdlPad::start() {
    // A failed start leaves started_ false, so a later call tries again; after a success further
    // calls do nothing, which matches the single quit in the destructor.
    if (!started_) started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlPad::~SdlPad() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Vec2 SdlPad::stick_of(int x, int y) {
    // 32767 maps to 1.0 and 16384 to about 0.5; -32768 lands a hair beyond -1.
    return PadReader::stick_of(static_cast<float>(x) / 32767.0f, static_cast<float>(y) / 32767.0f);
}

std::optional<InputEvent> SdlPad::handle(const SDL_Event& e) {
    InputEvent ev;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // An added event carries a device index, a removed one an instance id. The map is
            // keyed by instance id so that removal finds its pad.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return std::nullopt;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            // A pad pulled out mid-push lets go of the stick.
            axis_x_ = axis_y_ = 0;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto b = button_of(e.cbutton.button);
            if (!b) return std::nullopt;
            ev.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Kind::PadDown : InputEvent::Kind::PadUp;
            ev.pad = *b;
            return ev;
        }
        case SDL_CONTROLLERAXISMOTION:
            // An event reports one axis, so the other keeps its value from before.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) axis_x_ = e.caxis.value;
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) axis_y_ = e.caxis.value;
            else return std::nullopt;
            break;
        default: return std::nullopt;
    }
    // The stick: only changes that matter reach the game.
    const Vec2 v = stick_of(axis_x_, axis_y_);
    // Compared after stick_of(), so raw changes that map to the same position send nothing.
    if (v == last_stick_) return std::nullopt;
    last_stick_ = v;
    ev.kind = InputEvent::Kind::PadStick;
    ev.pos = v;
    return ev;
}

bool SdlPad::rumble(int ms) {
    bool any_rumbled = false;
    // The rumble call stands left of the ||, so a pad still rumbles after an earlier one
    // succeeded. The result is also false when every open pad refuses.
    for (auto& [id, pad] : pads_)
        any_rumbled = SDL_GameControllerRumble(pad, 0x6000, 0xC000, static_cast<Uint32>(std::max(0, ms))) == 0 ||
                      any_rumbled;
    return any_rumbled;
}
