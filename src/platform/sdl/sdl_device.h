#pragma once
#include <string>

#include "ports/device.h"

struct SDL_Window;
struct _SDL_Haptic;
class SdlPad;

class SdlDevice : public Device {
public:
    // On a phone, starts the haptic subsystem and opens the vibration motor for the device's lifetime.
    explicit SdlDevice(SDL_Window* window);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;
    bool has_display() const override { return true; }
    bool is_phone() const override;
    void vibrate(int ms) override;
    std::string today() const override;
    bool has_feature(const std::string& name) const override;
    std::string version() const override;
    void set_clipboard(const std::string& text) override;
    void open_url(const std::string& url) override;
    void request_quit() override { quit = true; }
    void toggle_fullscreen() override;
    // Writes the picture into picture_dir (the data directory); the share text is already on the clipboard.
    std::string share_picture(const std::vector<unsigned char>& rgba, int w, int h, const std::string& text) override;

    bool has_audio_output() const override { return audio_output; }
    bool rumble(int ms) override;

    std::string date_override;
    std::string picture_dir;
    bool quit = false;
    bool audio_output = true;
    // The window's gamepads, for their rumble.
    SdlPad* pads = nullptr;

private:
    SDL_Window* window_;
    bool haptic_started_ = false;
    _SDL_Haptic* haptic_ = nullptr;
};
