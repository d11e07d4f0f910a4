#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

namespace {
// Device buffer in frames: about 23 ms, short enough that a knock sounds with its hit.
constexpr Uint16 BUFFER_FRAMES = 512;

// Holds the device lock for the mixer while the game changes it.
struct DeviceLock {
    explicit DeviceLock(SDL_AudioDeviceID d) : dev(d) { SDL_LockAudioDevice(dev); }
    ~DeviceLock() { SDL_UnlockAudioDevice(dev); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
    SDL_AudioDeviceID dev;
};
}  // namespace

SdlAudio::~SdlAudio() {
    if (dev_) SDL_CloseAudioDevice(dev_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = BUFFER_FRAMES;
    want.callback = &SdlAudio::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts to whatever the hardware wants, so the mixer always runs at 22050 Hz.
    dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!dev_) {
        error = SDL_GetError();
        return false;
    }
    mixer_ = std::make_unique<Mixer>(have.freq);
    SDL_PauseAudioDevice(dev_, 0);
    return true;
}

void SdlAudio::callback(void* self, uint8_t* stream, int len) {
    auto* a = static_cast<SdlAudio*>(self);
    a->mixer_->mix(reinterpret_cast<int16_t*>(stream), len / static_cast<int>(sizeof(int16_t)));
}

void SdlAudio::load(const std::string& name, std::vector<int16_t> pcm, int voices) {
    if (!dev_) return;
    DeviceLock lock(dev_);
    mixer_->load(name, std::move(pcm), voices);
}

void SdlAudio::play(const std::string& name, float pitch) {
    if (!dev_) return;
    DeviceLock lock(dev_);
    mixer_->play(name, pitch);
}

void SdlAudio::set_muted(bool muted) {
    if (!dev_) return;
    DeviceLock lock(dev_);
    mixer_->set_muted(muted);
}

void SdlAudio::set_volume(float gain) {
    if (!dev_) return;
    DeviceLock lock(dev_);
    mixer_->set_volume(gain);
}
