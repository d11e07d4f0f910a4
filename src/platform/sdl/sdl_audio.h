#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ports/audio.h"
#include "platform/sdl/mixer.h"

// Sound on the SDL audio device: our mixer, pulled by the device's callback thread.
class SdlAudio : public Audio {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Starts the audio subsystem and opens a 22050 Hz mono 16-bit device.
    // False with a reason when there is none; the window runs without it.
    bool open(std::string& error);

    void load(const std::string& name, std::vector<int16_t> pcm, int voices) override;
    void play(const std::string& name, float pitch) override;
    void set_muted(bool muted) override;
    void set_volume(float gain) override;

private:
    static void callback(void* self, uint8_t* stream, int len);

    uint32_t dev_ = 0;
    bool subsystem_ = false;
    std::unique_ptr<Mixer> mixer_;
};
