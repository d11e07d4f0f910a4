#pragma once
#include <string>
#include <vector>

// Everything about the device that is not drawing, sound or storage.
class Device {
public:
    virtual ~Device() = default;
    virtual bool has_display() const = 0;
    virtual bool is_phone() const = 0;
    virtual void vibrate(int ms) = 0;
    // Local date as YYYY-MM-DD.
    virtual std::string today() const = 0;
    // Build feature flags, such as "play" for app-store builds.
    virtual bool has_feature(const std::string& name) const = 0;
    virtual std::string version() const = 0;
    virtual void set_clipboard(const std::string& text) = 0;
    virtual void open_url(const std::string& url) = 0;
    // Asks the platform to end the application after this frame.
    virtual void request_quit() = 0;
    virtual void toggle_fullscreen() {}
    // Offers a picture (RGBA rows, top first) to the player with the share text: a phone's share
    // sheet or a file. Returns the file's path when it was written to one, "" otherwise.
    virtual std::string share_picture(const std::vector<unsigned char>& rgba, int w, int h, const std::string& text) {
        (void)rgba, (void)w, (void)h, (void)text;
        return "";
    }
    // False when there is nothing to play sound through: captions then start on.
    virtual bool has_audio_output() const { return true; }
    // A gamepad's rumble, where a desktop has no vibration of its own; false without a pad.
    virtual bool rumble(int ms) {
        (void)ms;
        return false;
    }
};
