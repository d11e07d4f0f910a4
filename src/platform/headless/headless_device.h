#pragma once
#include <string>
#include <vector>

#include "ports/device.h"

// A desktop without a screen: a settable date, a clipboard kept in memory, and, for tests,
// a switch that makes it pose as a phone whose vibrations are logged.
class HeadlessDevice : public Device {
public:
    bool has_display() const override { return display; }
    bool is_phone() const override { return phone; }
    void vibrate(int ms) override {
        if (phone) vibrations.push_back(ms);
    }
    std::string today() const override;
    bool has_feature(const std::string& name) const override { return name == feature; }
    std::string version() const override;
    void set_clipboard(const std::string& text) override { clipboard = text; }
    void open_url(const std::string& url) override { opened_url = url; }
    void request_quit() override { quit = true; }
    // Writes the picture into picture_dir; without one there is nowhere to put it.
    std::string share_picture(const std::vector<unsigned char>& rgba, int w, int h, const std::string& text) override;
    bool has_audio_output() const override { return audio_output; }
    bool rumble(int ms) override {
        if (pad) rumbles.push_back(ms);
        return pad;
    }

    // Captures draw like the window, atlas included.
    bool display = false;
    std::string date_override;
    std::string feature;
    std::string clipboard;
    std::string opened_url;
    bool quit = false;
    bool phone = false;
    // Runs without sound stand in for a desktop that has it, unless a test says otherwise.
    bool audio_output = true;
    std::vector<int> vibrations;
    std::string picture_dir;
    std::string shared_text;
    // Poses as a desktop with a gamepad plugged in, whose rumbles are logged.
    bool pad = false;
    std::vector<int> rumbles;
};
