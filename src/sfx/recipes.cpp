// The game's 29 sounds, each a short recipe of tones, noise and rests.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/rng.h"
#include "sfx/sfx.h"

namespace sfx {
namespace {
constexpr double TAU = 6.283185307179586;

using Recipe = void (*)(Samples&, Rng&);
// make appends to the buffer it is given and may draw from the generator. It is a plain function
// pointer, so the lambdas in the table must not capture anything.
struct RecipeRow {
    Sound sound;
    Recipe make;
};

// A metal shelf hit twice a second and a bit under the rubble.
void crash(Samples& s, Rng& r) {
    // The noise comes first because it sets the length: the loop below adds the ring onto its
    // 24255 samples instead of appending. That relies on s being empty at the start, as make_all
    // hands it over.
    _noise(s, r, 1.1, 0.7, 0.93);
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double ring = std::sin(TAU * 523.0 * t) + 0.6 * std::sin(TAU * 1397.0 * t);
        // The strike restarts every 0.18 s, at 0, 0.18 and so on to 1.08 s, and has decayed to
        // exp(-3.24), about 4%, by the next one. Ring and noise together stay within 0.256 + 0.7 =
        // 0.956, so _wav has nothing to clip.
        s[i] += ring * 0.16 * std::exp(-18.0 * std::fmod(t, 0.18));
    }
}

// A falling buzz whose wobble speeds up, with a little breath in it.
void fart(Samples& s, Rng& r) {
    const int n = seg_len(1.2);
    double ph = 0.0;
    for (int i = 0; i < n; ++i) {
        double k = static_cast<double>(i) / n;
        double t = static_cast<double>(i) / RATE;
        // The pitch falls from 95 to 60 Hz. The wobble's rate is multiplied by t while itself
        // growing with t, so it really runs from 9 Hz up to 9 + 28 = 37 Hz at the end, not 23.
        double f = (95.0 + (60.0 - 95.0) * k) * (1.0 + 0.25 * std::sin(TAU * t * (9.0 + 14.0 * k)));
        ph = std::fmod(ph + f / RATE, 1.0);
        double v = _osc(ph, "saw") * 0.6 + r.range(-1.0, 1.0) * 0.18;
        // 1 - k * k holds the level longer than a straight fade: halfway it is 0.75, not 0.5. The
        // fade-in lasts 10 ms.
        s.push_back(v * 0.55 * (1.0 - k * k) * std::min(1.0, i / (RATE * 0.01)));
    }
}

constexpr std::array<RecipeRow, SOUND_COUNT> RECIPES = {{
        {Sound::Bonk, [](Samples& s, Rng&) { _sweep(s, 520, 170, 0.12, 0.24); }},
        {Sound::Crash, crash},
        {Sound::Chomp,
         [](Samples& s, Rng& r) {
             // seg_len drops the half sample of 0.05 s (1102.5), so the two bites take 4 x 1102 =
             // 4408 samples.
             for (int i = 0; i < 2; ++i) {
                 _noise(s, r, 0.05, 0.5, 0.5);
                 _rest(s, 0.05);
             }
         }},
        {Sound::Scream,
         [](Samples& s, Rng&) {
             // decay is off so that the rise ends at full level and the fall can take over at the
             // same 1150 Hz.
             _sweep(s, 700, 1150, 0.18, 0.22, "saw", 0.06, false);
             _sweep(s, 1150, 1050, 0.45, 0.22, "saw", 0.09);
         }},
        {Sound::Fart, fart},
        {Sound::Splat, [](Samples& s, Rng&) { _sweep(s, 320, 80, 0.25, 0.28, "saw"); }},
        {Sound::Slip,
         [](Samples& s, Rng&) {
             _sweep(s, 400, 1300, 0.28, 0.2, "tri", 0.0, false);
             _sweep(s, 1300, 250, 0.4, 0.2, "tri");
         }},
        {Sound::Warn,
         [](Samples& s, Rng&) {
             _sweep(s, 880, 880, 0.08, 0.18, "tri");
             _rest(s, 0.05);
             _sweep(s, 1175, 1175, 0.14, 0.18, "tri");
         }},
        {Sound::Tattle,
         [](Samples& s, Rng&) {
             _sweep(s, 1320, 1320, 0.14, 0.18, "sin");
             _sweep(s, 990, 990, 0.3, 0.18, "sin");
         }},
        {Sound::Caught,
         [](Samples& s, Rng&) {
             for (double f : {392.0, 370.0, 349.0}) _sweep(s, f, f, 0.22, 0.26, "saw");
             _sweep(s, 330, 330, 0.8, 0.26, "saw", 0.03);
         }},
        {Sound::Checkout,
         [](Samples& s, Rng&) {
             _sweep(s, 1320, 1320, 0.06, 0.2);
             _sweep(s, 1760, 1760, 0.25, 0.2);
             for (double f : {523.0, 659.0, 784.0}) _sweep(s, f, f, 0.08, 0.2);
             _sweep(s, 1047, 1047, 0.4, 0.2);
         }},
        {Sound::Combo,
         [](Samples& s, Rng&) {
             for (double f : {660.0, 880.0, 1100.0, 1320.0}) _sweep(s, f, f, 0.05, 0.16);
         }},
        {Sound::Sugar, [](Samples& s, Rng&) { _sweep(s, 600, 1300, 0.12, 0.18); }},
        {Sound::Blip, [](Samples& s, Rng&) { _sweep(s, 720, 720, 0.05, 0.14, "tri"); }},
        {Sound::Chime,
         [](Samples& s, Rng&) {
             for (double f : {784.0, 659.0, 523.0}) _sweep(s, f, f, 0.22, 0.16, "sin");
         }},
        {Sound::Creak, [](Samples& s, Rng&) { _sweep(s, 90, 140, 0.35, 0.22, "saw", 0.2, false); }},
        {Sound::Star,
         [](Samples& s, Rng&) {
             for (double f : {523.0, 784.0, 1047.0, 1568.0}) _sweep(s, f, f, 0.07, 0.2, "tri");
             _sweep(s, 2093, 2093, 0.35, 0.18, "tri");
         }},
        {Sound::Clang,
         [](Samples& s, Rng&) {
             _sweep(s, 1480, 1400, 0.05, 0.16, "sq");
             _sweep(s, 2210, 2100, 0.18, 0.1, "tri", 0.02);
         }},
        {Sound::Crack,
         [](Samples& s, Rng& r) {
             _noise(s, r, 0.03, 0.35, 0.0);
             _rest(s, 0.02);
             _noise(s, r, 0.05, 0.25, 0.2);
         }},
        {Sound::Thoomp, [](Samples& s, Rng&) { _sweep(s, 140, 55, 0.22, 0.4, "sin"); }},
        {Sound::Boing, [](Samples& s, Rng&) { _sweep(s, 180, 620, 0.16, 0.3, "sin", 0.05); }},
        {Sound::Rattle,
         [](Samples& s, Rng& r) {
             for (int i = 0; i < 5; ++i) {
                 _noise(s, r, 0.025, 0.22, 0.1);
                 _rest(s, 0.02);
             }
         }},
        {Sound::Crinkle, [](Samples& s, Rng& r) { _noise(s, r, 0.14, 0.18, 0.5); }},
        {Sound::Squelch, [](Samples& s, Rng&) { _sweep(s, 260, 520, 0.12, 0.22, "saw", 0.3); }},
        {Sound::Glug,
         [](Samples& s, Rng&) {
             // Each gulp rises by the same ratio: 300 to 420, 240 to 336, 200 to 280 Hz.
             for (double f : {300.0, 240.0, 200.0}) _sweep(s, f, 1.4 * f, 0.06, 0.2, "sin");
         }},
        {Sound::Fwump, [](Samples& s, Rng& r) { _noise(s, r, 0.08, 0.2, 0.85); }},
        {Sound::Viral,
         [](Samples& s, Rng& r) {
             _noise(s, r, 0.02, 0.3, 0.0);
             _rest(s, 0.04);
             _noise(s, r, 0.02, 0.3, 0.0);
             _sweep(s, 400, 1600, 0.2, 0.14, "tri");
         }},
        {Sound::Stomp, [](Samples& s, Rng&) { _sweep(s, 90, 40, 0.12, 0.45, "sq"); }},
        {Sound::Stamp,
         [](Samples& s, Rng& r) {
             _noise(s, r, 0.06, 0.4, 0.3);
             _sweep(s, 220, 110, 0.12, 0.3, "sq");
             _sweep(s, 1047, 1319, 0.15, 0.16, "tri");
         }},
}};

// One recipe per sound, in the enum's order: the bank is indexed by it.
constexpr bool in_sound_order() {
    for (std::size_t i = 0; i < RECIPES.size(); ++i)
        if (RECIPES[i].sound != static_cast<Sound>(i)) return false;
    return true;
}
// A missing row would leave an empty one at the end of the array, with sound 0 and a null make;
// the order check stops the build on it.
static_assert(in_sound_order());
}  // namespace

Bank make_all(Rng& rng) {
    Bank bank;
    // _noise and fart call rng.range once a sample, tones and rests not at all. The calls add up
    // to BANK_DRAWS, with 24255 from crash and 26460 from fart, so a change to any noise length
    // needs that constant changed too.
    for (const RecipeRow& r : RECIPES) {
        Samples s;
        r.make(s, rng);
        bank[static_cast<std::size_t>(r.sound)] = _wav(s);
    }
    return bank;
}

}  // namespace sfx
