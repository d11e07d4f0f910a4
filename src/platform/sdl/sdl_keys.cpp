/*
 * Translates between the game's keys and SDL's in both directions. held() goes from a key to a
 * scancode, a place on the keyboard, and looks it up in SDL's state table; key_from_sdl() goes
 * from the keycode of an event, which follows the keyboard layout, to a key. A key added to one
 * switch usually needs its partner in the other.
 */
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

namespace {
SDL_Scancode scancode_of(Key k) {
    switch (k) {
        case Key::Left: return SDL_SCANCODE_LEFT;
        case Key::Right: return SDL_SCANCODE_RIGHT;
        case Key::Up: return SDL_SCANCODE_UP;
        case Key::Down: return SDL_SCANCODE_DOWN;
        case Key::A: return SDL_SCANCODE_A;
        case Key::D: return SDL_SCANCODE_D;
        case Key::W: return SDL_SCANCODE_W;
        case Key::S: return SDL_SCANCODE_S;
        case Key::B: return SDL_SCANCODE_B;
        case Key::Space: return SDL_SCANCODE_SPACE;
        case Key::Enter: return SDL_SCANCODE_RETURN;
        case Key::Escape: return SDL_SCANCODE_ESCAPE;
        case Key::F11: return SDL_SCANCODE_F11;
        case Key::Tab: return SDL_SCANCODE_TAB;
        case Key::Shift: return SDL_SCANCODE_LSHIFT;
        case Key::Ctrl: return SDL_SCANCODE_LCTRL;
        default: break;
    }
    // Keys with a character but no case above are looked up through the current layout; a
    // character no key produces gives SDL_SCANCODE_UNKNOWN, which held() reports as not held.
    if (const char c = key_char(k)) return SDL_GetScancodeFromKey(static_cast<SDL_Keycode>(c));
    return SDL_SCANCODE_UNKNOWN;
}
}  // namespace

bool SdlKeys::held(Key k) const {
    SDL_Scancode sc = scancode_of(k);
    if (sc == SDL_SCANCODE_UNKNOWN) return false;
    // SDL owns this array and updates it as events are pumped, so the answer is as fresh as the
    // last pump.
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    if (!state) return false;
    // Either shift or control holds it.
    if (k == Key::Shift) return state[SDL_SCANCODE_LSHIFT] || state[SDL_SCANCODE_RSHIFT];
    if (k == Key::Ctrl) return state[SDL_SCANCODE_LCTRL] || state[SDL_SCANCODE_RCTRL];
    return state[sc];
}

Key key_from_sdl(int code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_a: return Key::A;
        case SDLK_d: return Key::D;
        case SDLK_w: return Key::W;
        case SDLK_s: return Key::S;
        case SDLK_b: return Key::B;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_F11: return Key::F11;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Ctrl;
        default: break;
    }
    // Keys without a character have codes far above 127: F1 is 0x4000003A, which a bare cast to
    // char would cut down to a colon.
    if (code >= 0 && code < 128) return key_of_char(static_cast<char>(code));
    return Key::Other;
}
