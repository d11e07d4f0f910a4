#pragma once
// The synthesizer: every sound of the game is computed at start-up from a few
// oscillators, noise and silence. Stateless apart from the generator it is handed.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/sounds.h"

class Rng;

namespace sfx {

constexpr int RATE = 22050;
// The loudest sample; a little under the 16-bit limit so mixed voices keep some headroom.
constexpr int PEAK = 30000;

// A sound while it is being built, nominally in [-1, 1].
using Samples = std::vector<double>;
// A finished sound: signed 16-bit mono at RATE.
using Pcm = std::vector<int16_t>;

// Samples in a segment of dur seconds: the whole part of dur x RATE.
int seg_len(double dur);

// One oscillator sample at phase ph in [0, 1): "saw", "tri", "sin", and "sq" for any other name.
double _osc(double ph, std::string_view wave);
// A tone gliding from f0 to f1 with a 7 Hz vibrato of the given depth and a 4 ms fade-in.
void _sweep(Samples& s, double f0, double f1, double dur, double vol, std::string_view wave = "sq",
            double vibrato = 0.0, bool decay = true);
// Low-passed white noise fading out over dur; the larger smooth, the duller.
void _noise(Samples& s, Rng& rng, double dur, double vol, double smooth = 0.0);
void _rest(Samples& s, double dur);
// Clamps to [-1, 1], scales by PEAK and truncates toward zero.
Pcm _wav(const Samples& s);

// Every sound of the game, indexed by Sound. Built in that order, so the noise draws come off
// rng in a fixed order.
using Bank = std::array<Pcm, SOUND_COUNT>;
Bank make_all(Rng& rng);
// How many draws make_all takes off its generator: always the same, so a caller may move the
// generator on by them and synthesize later from a copy.
inline constexpr std::uint64_t BANK_DRAWS = 64493;

}  // namespace sfx
