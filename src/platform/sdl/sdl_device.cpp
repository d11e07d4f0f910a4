/*
 * Answers the game's requests to its device through SDL: motor, clipboard, links and fullscreen.
 * The motor is set up once in the constructor, and vibrate() does nothing if that failed or this
 * is no phone. today() also dates the shared picture, so an overridden date reaches both.
 */
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_pad.h"

#include <SDL.h>

#include <cstring>

#include "platform/desktop/picture_file.h"
#include "ports/version.h"

bool SdlDevice::is_phone() const {
    const char* p = SDL_GetPlatform();
    return std::strcmp(p, "Android") == 0 || std::strcmp(p, "iOS") == 0;
}

SdlDevice::SdlDevice(SDL_Window* window) : window_(window) {
    if (!is_phone() || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    // Kept apart from haptic_, since the subsystem can be up without a usable motor and must still
    // be quit.
    haptic_started_ = true;
    // Opened once: opening and closing the motor on every buzz is slow and some phones drop the buzz.
    if (SDL_NumHaptics() > 0) haptic_ = SDL_HapticOpen(0);
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
}

SdlDevice::~SdlDevice() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (haptic_started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlDevice::vibrate(int ms) {
    // A negative length would turn into a huge unsigned duration, so only positive ones pass.
    if (haptic_ && ms > 0) SDL_HapticRumblePlay(haptic_, 0.6f, static_cast<Uint32>(ms));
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
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the plain fullscreen bit, so the test holds in either
    // fullscreen mode and both return to a window.
    SDL_SetWindowFullscreen(window_, (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::string SdlDevice::share_picture(const std::vector<unsigned char>& rgba, int w, int h, const std::string&) {
    return write_receipt_png(picture_dir, today(), rgba, w, h);
}

bool SdlDevice::rumble(int ms) { return pads && pads->rumble(ms); }
