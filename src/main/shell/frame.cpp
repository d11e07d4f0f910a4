#include <algorithm>
#include <chrono>
#include <random>

#include "base/boil.h"
#include "main/game.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/device.h"
#include "replay/replay_recorder.h"

namespace {
uint64_t unpredictable_seed() {
    std::random_device rd;
    uint64_t hi = rd();
    uint64_t lo = rd();
    auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return ((hi << 32) | lo) ^ now;
}
}  // namespace

void Game::startup() {
    rng.reseed(seeded ? seed : unpredictable_seed());
    // A round set up before the first frame already frames its camera for the real view.
    vw = pf.view_w;
    vh = pf.view_h;
    if (pf.canvas) font_ok = pf.canvas->load_font(font_path);
    open_channels();
    build_sound_bank();
    if (pf.device && pf.device->has_display()) build_atlas();
    // Nothing to hear it through: the words are the sound.
    captions_on = pf.device && !pf.device->has_audio_output();
    // Until the first input, the device says what the hands are likely to be.
    hands = pf.device && pf.device->is_phone() ? Hands::Touch : Hands::Keys;
    load_game();
    if (pf.audio) pf.audio->set_muted(!sound_on);
    screen = Screen::Title;
}

void Game::frame(float elapsed_s) {
    if (recorder) recorder->frame(*this, elapsed_s);
    frame_dt = elapsed_s;
    float dt = std::min(elapsed_s, 0.05f);
    vw = pf.view_w;
    vh = pf.view_h;
    t += dt;
    share_t = std::max(share_t - dt, 0.0f);
    card_t = std::max(card_t - dt, 0.0f);
    boil_t += dt;
    if (boil_t > 0.12f) {
        boil_t = 0.0f;
        if (!calm_on) ++crude::boil;
    }
    btn_t -= dt;
    if (btn_t <= 0.0f) btn_down.clear();
    age_notes(dt);
    if (calm_on) {
        hitstop = 0.0f;
        slowmo = 0.0f;
    }
    results_age = screen == Screen::Results ? results_age + dt : 0.0f;
    leave_t = screen == Screen::Title ? std::max(leave_t - dt, 0.0f) : 0.0f;
    if (screen == Screen::Play) update_play(dt);
    if (screen == Screen::Ghost) update_ghost();
    shake = std::max(0.0f, shake - 40.0f * dt);
}
