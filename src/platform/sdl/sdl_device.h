#pragma once
#include <string>

#include "platform/device.h"

struct SDL_Window;

class SdlDevice : public Device {
public:
    explicit SdlDevice(SDL_Window* window) : window_(window) {}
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

    std::string date_override;
    bool quit = false;

private:
    SDL_Window* window_;
};
