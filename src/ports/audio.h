#pragma once
#include <cstdint>
#include <string>
#include <vector>

// 22050 Hz mono 16-bit playback, a few voices per sound.
class Audio {
public:
    virtual ~Audio() = default;
    // Registers a sound under name; a later start beyond `voices` running copies is handled by the backend.
    virtual void load(const std::string& name, std::vector<int16_t> pcm, int voices) = 0;
    virtual void play(const std::string& name, float pitch) = 0;
    virtual void set_muted(bool muted) = 0;
    // The master output's loudness while unmuted, 0 to 1.
    virtual void set_volume(float gain) = 0;
};
