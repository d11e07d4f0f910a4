/*
 * Mixes named 16-bit sounds into a single output channel. load files a sound under an index, play
 * starts a voice, which is a read position moving through that sound's samples, and mix adds the
 * voices up in acc_, drops the finished ones and writes the scaled sum. Voices refer to sounds by
 * index, which stays the same when a name is reloaded. These methods take no lock, so calls to
 * them on one mixer must not overlap.
 */
#include "platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double SOUND_RATE = 22050.0;
}  // namespace

// Source samples to advance per output frame at pitch 1: 22050 / 44100 = 0.5. A rate of zero or
// less is taken as SOUND_RATE, which gives 1.
Mixer::Mixer(int out_rate) : rate_ratio_(SOUND_RATE / (out_rate > 0 ? out_rate : SOUND_RATE)) {
    acc_.resize(4096);  // more than a device buffer, so mixing does not allocate
}

void Mixer::load(const std::string& name, std::vector<int16_t> pcm, int voices) {
    auto it = index_.find(name);
    int id = it != index_.end() ? it->second : static_cast<int>(sounds_.size());
    if (it == index_.end()) {
        index_[name] = id;
        sounds_.emplace_back();
    }
    // A reloaded buffer must not be read by voices started on the old one.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.sound == id; }),
                  voices_.end());
    sounds_[id].pcm = std::move(pcm);
    sounds_[id].voices = std::max(1, voices);
    // play keeps each sound within its own limit, so the sum of the limits bounds the list: sounds
    // with 2 and 4 voices need room for 6.
    std::size_t cap = 0;
    for (const Sound& s : sounds_) cap += static_cast<std::size_t>(s.voices);
    voices_.reserve(cap);  // starting a voice then never allocates
}

void Mixer::play(const std::string& name, float pitch) {
    auto it = index_.find(name);
    if (it == index_.end()) return;
    const int id = it->second;
    Sound& s = sounds_[id];
    if (s.pcm.empty()) return;
    // A zero, negative or broken pitch would leave a voice stuck forever.
    if (!(pitch > 0.0f) || !std::isfinite(pitch)) pitch = 1.0f;
    s.pitch = pitch;

    // At pitch 2 and a ratio of 0.5 the voice moves one sample per frame. starts_ only counts up,
    // so the smallest number marks the oldest voice.
    Voice fresh{id, 0.0, pitch * rate_ratio_, ++starts_};
    Voice* oldest = nullptr;
    int busy = 0;
    for (Voice& v : voices_) {
        if (v.sound != id) continue;
        ++busy;
        if (!oldest || v.started < oldest->started) oldest = &v;
    }
    // At the limit the oldest voice is cut short and its slot reused, so the list does not grow.
    if (busy >= s.voices && oldest)
        *oldest = fresh;
    else
        voices_.push_back(fresh);
}

void Mixer::mix(int16_t* out, int frames) {
    if (frames <= 0) return;
    if (acc_.size() < static_cast<std::size_t>(frames)) acc_.resize(frames);
    std::fill(acc_.begin(), acc_.begin() + frames, 0);
    for (Voice& v : voices_) {
        const std::vector<int16_t>& pcm = sounds_[v.sound].pcm;
        const double end = static_cast<double>(pcm.size());
        for (int i = 0; i < frames && v.pos < end; ++i) {
            // Linear interpolation between neighbouring samples; past the last one it fades to 0.
            auto j = static_cast<std::size_t>(v.pos);
            // Position 2.5 between samples of 100 and 200 gives 150. The fraction stays in v.pos,
            // so the next call carries on exactly where this one stops.
            double frac = v.pos - static_cast<double>(j);
            double a = pcm[j];
            double b = j + 1 < pcm.size() ? pcm[j + 1] : 0.0;
            acc_[i] += static_cast<int32_t>(a + (b - a) * frac);
            v.pos += v.step;
        }
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [this](const Voice& v) {
                                     return v.pos >= static_cast<double>(sounds_[v.sound].pcm.size());
                                 }),
                  voices_.end());
    // Muting silences only the output: the voices have already moved on, so sound comes back at
    // the point it would have reached.
    const double gain = muted_ ? 0.0 : static_cast<double>(gain_);
    // Clamping waits until after the gain. Two voices at 30000 add up to 60000, which a gain of
    // 0.5 brings back to 30000 undistorted, while a gain of 1 is cut to 32767.
    for (int i = 0; i < frames; ++i)
        out[i] = static_cast<int16_t>(std::clamp(static_cast<int32_t>(acc_[i] * gain), -32768, 32767));
}

int Mixer::voices(const std::string& name) const {
    auto it = index_.find(name);
    if (it == index_.end()) return 0;
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [id = it->second](const Voice& v) { return v.sound == id; }));
}

// Gives the corrected pitch of the latest play, whether or not that voice still sounds, and 1 for
// an unknown name.
float Mixer::pitch(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? 1.0f : sounds_[it->second].pitch;
}
