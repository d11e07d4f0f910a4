#pragma once
// The game's own little mixer for 22050 Hz mono 16-bit sounds: a few voices per
// sound, each resampled at the pitch it was started with, and a master mute.
// Plain C++ so it can be tested without an audio device; SdlAudio feeds the
// device from mix() and does the locking.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Mixer {
public:
    // out_rate: the device's sample rate; sounds are at 22050 Hz.
    explicit Mixer(int out_rate = 22050);

    void load(const std::string& name, std::vector<int16_t> pcm, int voices);
    // Starts one more voice of name at pitch (2.0 an octave up and half as long).
    // When the sound's voices are all busy, the oldest is cut off and restarted
    // for the new start: the latest knock is the one the player should hear.
    // An unknown name does nothing.
    void play(const std::string& name, float pitch);
    // Muted voices still run on, they are just not heard.
    void set_muted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }
    // The mix's loudness while unmuted, 0 to 1.
    void set_volume(float gain) { gain_ = gain < 0.0f ? 0.0f : gain > 1.0f ? 1.0f : gain; }

    // Fills out with the next frames of the mix.
    void mix(int16_t* out, int frames);

    // Voices of name still sounding.
    int voices(const std::string& name) const;
    // The pitch of name's player: that of its latest start.
    float pitch(const std::string& name) const;

private:
    struct Sound {
        std::vector<int16_t> pcm;
        int voices = 1;
        float pitch = 1.0f;
    };
    struct Voice {
        int sound = 0;
        double pos = 0.0;   // in source samples
        double step = 1.0;  // source samples per output frame
        uint64_t started = 0;
    };

    double rate_ratio_;
    std::vector<Sound> sounds_;
    std::map<std::string, int> index_;
    std::vector<Voice> voices_;
    std::vector<int32_t> acc_;
    uint64_t starts_ = 0;
    bool muted_ = false;
    float gain_ = 1.0f;
};
