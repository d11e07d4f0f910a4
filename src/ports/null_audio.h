/*
 * Accepts the audio calls and discards them, so a run needs no sound.
 */
#pragma once
#include "ports/audio.h"

class NullAudio : public Audio {
public:
    void load(const std::string&, std::vector<int16_t>, int) override {}
    void play(const std::string&, float) override {}
    void set_muted(bool) override {}
    void set_volume(float) override {}
};
