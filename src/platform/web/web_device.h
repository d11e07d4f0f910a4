#pragma once
#include <string>

#include "ports/device.h"

// The browser as a device: its local date, the clipboard, new tabs for addresses, vibration.
class WebDevice final : public Device {
public:
    bool has_display() const override { return true; }
    // A touch screen with a coarse pointer: phones and tablets.
    bool is_phone() const override;
    void vibrate(int ms) override;
    // A pad's rumble through the Gamepad API, where the desktop has no vibration.
    bool rumble(int ms) override;
    std::string today() const override;
    bool has_feature(const std::string&) const override { return false; }
    std::string version() const override;
    void set_clipboard(const std::string& text) override;
    void open_url(const std::string& url) override;
    // A page cannot close its tab: only a back from the browser's own button leaves, to the page before.
    void request_quit() override;
    void toggle_fullscreen() override;
    // The share sheet, or a download where the browser has none; the page takes it from here.
    std::string share_picture(const std::vector<unsigned char>& rgba, int w, int h, const std::string& text) override;
    // The page's own address (scheme, host and port), where its leaderboard lives.
    std::string origin() const;
};
