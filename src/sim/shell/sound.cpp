// The sound bank, playing sounds by name, and vibration.
#include "sim/game.h"
#include "sim/shell/sound.h"
#include "ports/audio.h"
#include "ports/device.h"
#include "sfx/sfx.h"

namespace {
// Copies of one sound that may sound at once.
constexpr int SOUND_VOICES = 4;
}  // namespace

void build_sound_bank(Game& g, Rng& rng) {
    g.shell.sound_voices.clear();
    for (auto& [name, pcm] : sfx::make_all(rng)) {
        if (g.pf.audio) g.pf.audio->load(name, std::move(pcm), SOUND_VOICES);
        g.shell.sound_voices[name] = SOUND_VOICES;
    }
}

void play(Game& g, const std::string& name, float pitch) {
    if (!g.pf.audio || !g.shell.sound_voices.count(name)) return;
    // Muting is the master output's business: a muted game still starts its voices.
    g.pf.audio->play(name, pitch);
}

void buzz(Game& g, int ms) {
    if (!g.settings.haptics_on || !g.pf.device) return;
    // A desktop's gamepad rumbles where a phone vibrates.
    if (g.pf.device->is_phone())
        g.pf.device->vibrate(ms);
    else
        g.pf.device->rumble(ms);
}
