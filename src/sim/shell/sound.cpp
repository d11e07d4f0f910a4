// The sound bank, playing sounds, and vibration.
#include <array>
#include <string>

#include "sim/game.h"
#include "sim/shell/sound.h"
#include "ports/audio.h"
#include "ports/device.h"
#include "sfx/sfx.h"

namespace {
// Copies of one sound that may sound at once.
constexpr int SOUND_VOICES = 4;

// The audio knows a sound by its name; made once, so starting a voice copies nothing.
const std::string& audio_name(Sound s) {
    static const std::array<std::string, SOUND_COUNT> names = [] {
        std::array<std::string, SOUND_COUNT> n;
        for (std::size_t i = 0; i < SOUND_COUNT; ++i) n[i] = std::string(name_of(static_cast<Sound>(i)));
        return n;
    }();
    return names[static_cast<std::size_t>(s)];
}
}  // namespace

void build_sound_bank(Game& g, Rng& rng) {
    sfx::Bank bank = sfx::make_all(rng);
    for (std::size_t i = 0; i < SOUND_COUNT; ++i) {
        if (g.pf.audio) g.pf.audio->load(audio_name(static_cast<Sound>(i)), std::move(bank[i]), SOUND_VOICES);
        g.shell.sound_voices[i] = SOUND_VOICES;
    }
}

void play(Game& g, Sound sound, float pitch) {
    const auto i = static_cast<std::size_t>(sound);
    if (!g.pf.audio || i >= SOUND_COUNT || g.shell.sound_voices[i] == 0) return;
    // Muting is the master output's business: a muted game still starts its voices.
    g.pf.audio->play(audio_name(sound), pitch);
}

void buzz(Game& g, int ms) {
    if (!g.settings.haptics_on || !g.pf.device) return;
    // A desktop's gamepad rumbles where a phone vibrates.
    if (g.pf.device->is_phone())
        g.pf.device->vibrate(ms);
    else
        g.pf.device->rumble(ms);
}
