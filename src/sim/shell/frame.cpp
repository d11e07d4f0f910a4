#include <algorithm>
#include <chrono>
#include <random>

#include "base/boil.h"
#include "content/frame_limits.h"
#include "sim/game.h"
#include "sim/online/online.h"
#include "sim/progress/progress.h"
#include "sim/progress/settings_table.h"
#include "sim/shell/actions.h"
#include "sim/shell/screen_rules.h"
#include "sim/shell/shell.h"
#include "sim/shell/sound.h"
#include "ports/audio.h"
#include "ports/canvas.h"
#include "ports/device.h"
#include "sim/record/replay_recorder.h"
#include "sfx/sfx.h"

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
    rng.reseed(shell.seeded ? shell.seed : unpredictable_seed());
    // A round set up before the first frame already frames its camera for the real view.
    shell.vw = pf.view_w;
    shell.vh = pf.view_h;
    if (pf.canvas) shell.font_ok = pf.canvas->load_font(shell.font_path);
    open_channels(*this);
    // With a screen the title goes up first and the bank follows on the next frame. Its noise
    // comes off a copy of the generator, which moves on now by the very draws the bank takes, so
    // a seeded run plays the same either way.
    if (pf.device && pf.device->has_display()) {
        shell.bank_rng = rng;
        rng.advance(sfx::BANK_DRAWS);
        shell.bank_waits = true;
    } else {
        build_sound_bank(*this, rng);
    }
    if (pf.device && pf.device->has_display()) build_atlas(this->shell);
    // Nothing to hear it through: the words are the sound.
    settings.captions_on = pf.device && !pf.device->has_audio_output();
    // Until the first input, the device says what the hands are likely to be.
    input.hands = pf.device && pf.device->is_phone() ? Hands::Touch : Hands::Keys;
    load_game(*this);
    apply_sound(*this);
    shell.screen = Screen::Title;
}

void Game::frame(float elapsed_s) {
    // A long hitch slows the game rather than making it jump; a replay holds the step as taken.
    const float dt = std::clamp(elapsed_s, 0.0f, MAX_FRAME_S);
    if (shell.recorder) shell.recorder->frame(*this, dt);
    shell.frame_dt = dt;
    if (shell.bank_waits && shell.frames_drawn > 0) {
        shell.bank_waits = false;
        build_sound_bank(*this, shell.bank_rng);
    }
    shell.vw = pf.view_w;
    shell.vh = pf.view_h;
    shell.t += dt;
    shell.share_t = std::max(shell.share_t - dt, 0.0f);
    shell.card_t = std::max(shell.card_t - dt, 0.0f);
    shell.boil_t += dt;
    if (shell.boil_t > 0.12f) {
        shell.boil_t = 0.0f;
        if (!settings.calm_on) ++crude::boil;
    }
    input.btn_t -= dt;
    if (input.btn_t <= 0.0f) input.btn_down.clear();
    age_notes(this->shell, dt);
    if (settings.calm_on) {
        score.hitstop = 0.0f;
        score.slowmo = 0.0f;
    }
    screen_rules(shell.screen).update(*this, dt);
    // A post owed to the board is sent again on any screen, a round's too; a long stall counts once.
    lb_retry_tick(*this, std::min(elapsed_s, 1.0f));
    shell.shake = std::max(0.0f, shell.shake - 40.0f * dt);
}
