// The sound bank, playing sounds by name, and vibration.
#include "main/game.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "sfx/sfx.h"

namespace {
// Copies of one sound that may sound at once.
constexpr int SOUND_VOICES = 4;
}  // namespace

void Game::build_sound_bank() {
    players.clear();
    for (auto& [name, pcm] : sfx::make_all(rng)) {
        if (pf.audio) pf.audio->load(name, std::move(pcm), SOUND_VOICES);
        players[name] = SOUND_VOICES;
    }
}

void Game::play(const std::string& name, float pitch) {
    if (!pf.audio || !players.count(name)) return;
    // Muting is the master output's business: a muted game still starts its voices.
    pf.audio->play(name, pitch);
}

void Game::buzz(int ms) {
    if (!haptics_on || !pf.device) return;
    // A desktop's gamepad rumbles where a phone vibrates.
    if (pf.device->is_phone()) pf.device->vibrate(ms);
    else pf.device->rumble(ms);
}
