#include "platform/sdl/sdl_device.h"

#include <SDL.h>

#include <cstring>

#include "platform/version.h"

bool SdlDevice::is_phone() const {
    const char* p = SDL_GetPlatform();
    return std::strcmp(p, "Android") == 0 || std::strcmp(p, "iOS") == 0;
}

void SdlDevice::vibrate(int ms) {
    if (!is_phone()) return;
    if (SDL_NumHaptics() <= 0) return;
    SDL_Haptic* h = SDL_HapticOpen(0);
    if (!h) return;
    if (SDL_HapticRumbleInit(h) == 0) SDL_HapticRumblePlay(h, 0.6f, static_cast<Uint32>(ms));
    // The device keeps rumbling after the handle closes on every platform we ship to.
    SDL_HapticClose(h);
}

std::string SdlDevice::today() const { return date_override.empty() ? local_date_text() : date_override; }

bool SdlDevice::has_feature(const std::string& name) const {
#ifdef SKRUMBLE_STORE_BUILD
    return name == "play";
#else
    (void)name;
    return false;
#endif
}

std::string SdlDevice::version() const { return SKRUMBLE_VERSION; }

void SdlDevice::set_clipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void SdlDevice::open_url(const std::string& url) { SDL_OpenURL(url.c_str()); }

void SdlDevice::toggle_fullscreen() {
    Uint32 flags = SDL_GetWindowFlags(window_);
    SDL_SetWindowFullscreen(window_, (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}
