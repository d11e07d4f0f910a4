/*
 * Plays named sounds through the page's Module.skrumbleAudio, which is given and returns plain
 * integers for buffers and playing nodes. No end-of-sound event comes back: each start records
 * when it should end, and entries past that time are dropped before voices are counted or a new
 * one is started.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>

#include <algorithm>

namespace {
constexpr double RATE = 22050.0;

// The pointer counts bytes while HEAP16 counts 16-bit samples, hence the shift. The subarray is a
// view of memory that is freed when load returns, so the page has to copy it within the call.
EM_JS(int, audio_buffer, (const int16_t* pcm, int n), { return Module.skrumbleAudio.buffer(HEAP16.subarray(pcm >> 1, (pcm >> 1) + n)); });
EM_JS(int, audio_start, (int buffer, float pitch), { return Module.skrumbleAudio.start(buffer, pitch); });
EM_JS(void, audio_stop, (int node), { Module.skrumbleAudio.stop(node); });
EM_JS(void, audio_mute, (int muted), { Module.skrumbleAudio.mute(!!muted); });
EM_JS(void, audio_volume, (double gain), { Module.skrumbleAudio.volume(gain); });
EM_JS(void, audio_suspend, (int suspended), { Module.skrumbleAudio.suspend(!!suspended); });

double now_s() { return emscripten_get_now() / 1000.0; }
}  // namespace

void WebAudio::load(const std::string& name, std::vector<int16_t> pcm, int voices) {
    Sound s;
    // Buffer 0 marks a sound without samples, which play passes over.
    s.buffer = pcm.empty() ? 0 : audio_buffer(pcm.data(), static_cast<int>(pcm.size()));
    s.voices = std::max(1, voices);
    s.seconds = static_cast<double>(pcm.size()) / RATE;
    sounds_[name] = s;
}

void WebAudio::drop_finished(Sound& s, double now) {
    s.playing.erase(std::remove_if(s.playing.begin(), s.playing.end(), [&](const Voice& v) { return v.ends <= now; }),
                    s.playing.end());
}

void WebAudio::play(const std::string& name, float pitch) {
    auto it = sounds_.find(name);
    // The pitch divides the length below, so zero and negative values must stop here.
    if (it == sounds_.end() || it->second.buffer == 0 || pitch <= 0.0f) return;
    Sound& s = it->second;
    const double now = now_s();
    drop_finished(s, now);
    if (static_cast<int>(s.playing.size()) >= s.voices) {
        audio_stop(s.playing.front().node);
        s.playing.erase(s.playing.begin());
    }
    int node = audio_start(s.buffer, pitch);
    // Pitch shortens the sound: one second at pitch 2 ends after 0.5 s. A start that gave no node
    // takes up no voice.
    if (node > 0) s.playing.push_back({node, now + s.seconds / static_cast<double>(pitch)});
}

int WebAudio::voices(const std::string& name) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return 0;
    drop_finished(it->second, now_s());
    return static_cast<int>(it->second.playing.size());
}

void WebAudio::set_muted(bool muted) { audio_mute(muted ? 1 : 0); }
void WebAudio::set_volume(float gain) { audio_volume(static_cast<double>(gain)); }

void WebAudio::set_suspended(bool suspended) { audio_suspend(suspended ? 1 : 0); }
