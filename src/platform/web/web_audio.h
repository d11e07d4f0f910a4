#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ports/audio.h"

// Web Audio: every sound is one buffer at 22050 Hz; each start is a source node playing at the
// pitch it was started with. A sound keeps at most its number of voices: a start while all are
// sounding cuts off the oldest, as the desktop mixer does, so the newest knock is always heard.
class WebAudio final : public Audio {
public:
    void load(const std::string& name, std::vector<int16_t> pcm, int voices) override;
    void play(const std::string& name, float pitch) override;
    void set_muted(bool muted) override;
    void set_volume(float gain) override;
    // A hidden page goes quiet and picks up again when shown.
    void set_suspended(bool suspended);

    // Voices of name still sounding.
    int voices(const std::string& name);

private:
    struct Voice {
        int node = 0;
        double ends = 0.0;  // seconds on the page's clock
    };
    struct Sound {
        int buffer = 0;
        int voices = 1;
        double seconds = 0.0;
        std::vector<Voice> playing;  // oldest first
    };
    std::map<std::string, Sound> sounds_;

    void drop_finished(Sound& s, double now);
};
