#pragma once
#include <string>

#include "ports/device.h"

// The device a replayed round runs on: the recorded date, no display, no phone, nothing opened.
class ReplayDevice final : public Device {
public:
    explicit ReplayDevice(std::string date) : date_(std::move(date)) {}
    bool has_display() const override { return false; }
    bool is_phone() const override { return false; }
    void vibrate(int) override {}
    std::string today() const override { return date_; }
    bool has_feature(const std::string&) const override { return false; }
    std::string version() const override { return SKRUMBLE_VERSION; }
    void set_clipboard(const std::string&) override {}
    void open_url(const std::string&) override {}
    void request_quit() override {}

private:
    std::string date_;
};
