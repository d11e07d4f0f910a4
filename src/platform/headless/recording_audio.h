#pragma once
// Audio for runs without a sound card: keeps a log of what would have sounded.
#include <map>
#include <string>
#include <vector>

#include "ports/audio.h"

class RecordingAudio : public Audio {
public:
    struct Played {
        std::string name;
        float pitch;
        bool muted;  // whether the master output was muted when it started
        float volume;  // the master output's loudness then
    };

    void load(const std::string& name, std::vector<int16_t> pcm, int voices) override {
        loaded[name] = {pcm.size(), voices};
    }
    void play(const std::string& name, float pitch) override {
        if (loaded.count(name)) played.push_back({name, pitch, muted, volume});
    }
    void set_muted(bool m) override { muted = m; }
    void set_volume(float v) override { volume = v; }

    // How often name was started since the log was last cleared.
    int count(const std::string& name) const {
        int n = 0;
        for (const Played& p : played) n += p.name == name;
        return n;
    }

    struct Loaded {
        std::size_t samples;
        int voices;
    };
    std::map<std::string, Loaded> loaded;
    std::vector<Played> played;
    bool muted = false;
    float volume = 1.0f;
};
