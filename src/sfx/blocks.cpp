// The synthesizer's building blocks; each appends one segment to the sound being built.
#include <algorithm>
#include <cmath>

#include "base/rng.h"
#include "sfx/sfx.h"

namespace sfx {
namespace {
constexpr double TAU = 6.283185307179586;
// Seconds of the linear fade-in at the start of every tone, so notes click in cleanly.
constexpr double FADE_IN = 0.004;
}  // namespace

int seg_len(double dur) {
    // The nudge keeps decimal durations whole: 0.12 s is 2646 samples, not 2645.9999.
    double n = std::floor(dur * RATE + 1e-6);
    return n > 0.0 ? static_cast<int>(n) : 0;
}

double _osc(double ph, std::string_view wave) {
    if (wave == "saw") return 2.0 * ph - 1.0;
    if (wave == "tri") return 4.0 * std::fabs(ph - 0.5) - 1.0;
    if (wave == "sin") return std::sin(TAU * ph);
    return ph < 0.5 ? 1.0 : -1.0;
}

void _sweep(Samples& s, double f0, double f1, double dur, double vol, std::string_view wave, double vibrato,
            bool decay) {
    const int n = seg_len(dur);
    double ph = 0.0;
    s.reserve(s.size() + n);
    for (int i = 0; i < n; ++i) {
        double k = static_cast<double>(i) / n;
        double t = static_cast<double>(i) / RATE;
        double f = (f0 + (f1 - f0) * k) * (1.0 + vibrato * std::sin(TAU * 7.0 * t));
        ph = std::fmod(ph + f / RATE, 1.0);
        if (ph < 0.0) ph += 1.0;
        double env = decay ? 1.0 - k : 1.0;
        env *= std::min(1.0, i / (RATE * FADE_IN));
        s.push_back(_osc(ph, wave) * vol * env);
    }
}

void _noise(Samples& s, Rng& rng, double dur, double vol, double smooth) {
    const int n = seg_len(dur);
    double x = 0.0;
    s.reserve(s.size() + n);
    for (int i = 0; i < n; ++i) {
        double u = rng.range(-1.0, 1.0);
        x = x * smooth + u * (1.0 - smooth);
        s.push_back(x * vol * (1.0 - static_cast<double>(i) / n));
    }
}

void _rest(Samples& s, double dur) { s.insert(s.end(), seg_len(dur), 0.0); }

Pcm _wav(const Samples& s) {
    Pcm out;
    out.reserve(s.size());
    for (double x : s) {
        // A NaN would make the cast undefined; it can only be silence.
        double c = std::isnan(x) ? 0.0 : std::clamp(x, -1.0, 1.0);
        out.push_back(static_cast<int16_t>(std::trunc(c * PEAK)));
    }
    return out;
}

}  // namespace sfx
