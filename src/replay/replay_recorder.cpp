/*
 * Records a round as it is played so that it can be replayed. begin takes a snapshot of the game's
 * start, input and lifecycle queue events as they come, frame packs the queue with the step's
 * time, view and held keys, and finish adds the result and returns the encoded bytes. While on_ is
 * false the calls after begin do nothing, which covers rounds that aren't recorded and recordings
 * given up midway.
 */
#include "replay/replay_recorder.h"

#include "base/boil.h"
#include "content/rules_version.h"
#include "main/game.h"
#include "main/progress/daily.h"
#include "main/progress/progress.h"
#include "platform/input_event.h"
#include "replay/replay_codec.h"

namespace {
// At 60 frames a second this is about 55 minutes: 200000 / 60 = 3333 s.
constexpr std::size_t MAX_FRAMES = 200000;
// Replays keep no way back to the player: the service knows who posted.
void drop_identity(Config& c) {
    c.set("online", "on", ConfigValue::of_bool(false));
    c.set("online", "player", ConfigValue::of_text(""));
    c.set("online", "name", ConfigValue::of_text(""));
}
}  // namespace

void ReplayRecorder::begin(const Game& g) {
    on_ = g.modes.party.empty() && g.modes.run.empty();
    replay_ = Replay{};
    pending_.clear();
    if (!on_) return;
    ReplayStart& s = replay_.start;
    s.save = save_record(g);
    drop_identity(s.save);
    s.daily = g.modes.daily;
    s.date = today(g);
    s.aisle = std::string(name_of(g.round.aisle));
    s.perk = g.shop.perk;
    // The feed sets this state and then calls start_round, so begin has to run before the round's
    // first draw.
    s.rng_state = g.rng.state();
    s.view_w = g.pf.view_w;
    s.view_h = g.pf.view_h;
    s.t = g.shell.t;
    s.boil_t = g.shell.boil_t;
    s.boil = crude::boil;
    s.share_t = g.shell.share_t;
    s.shake = g.shell.shake;
    s.screen = name_of(g.shell.screen);
    s.btn_down = g.input.btn_down;
    s.btn_t = g.input.btn_t;
    s.joy_idx = g.input.joy_idx;
    s.joy_o = g.input.joy_o;
    s.joy_p = g.input.joy_p;
    for (const ButtonHit& b : g.input.btns) s.btns.push_back({b.r, b.id});
    replay_.rules = RULES_VERSION;
    replay_.version = SKRUMBLE_VERSION;
}

void ReplayRecorder::frame(const Game& g, float elapsed_s) {
    if (!on_) return;
    // Left for the title, or paused for most of an hour: no replay of this round.
    if ((g.shell.screen != Screen::Intro && g.shell.screen != Screen::Play && g.shell.screen != Screen::Paused) ||
        replay_.frames.size() >= MAX_FRAMES) {
        on_ = false;
        replay_ = Replay{};
        pending_.clear();
        return;
    }
    ReplayFrame f;
    f.dt = elapsed_s;
    f.view_w = g.pf.view_w;
    f.view_h = g.pf.view_h;
    // Bit i stands for REPLAY_KEYS[i], the order ReplayKeys::held reads back; without a key source
    // no bit is set.
    if (g.pf.keys)
        for (std::size_t i = 0; i < REPLAY_KEYS.size(); ++i)
            if (g.pf.keys->held(REPLAY_KEYS[i])) f.keys = static_cast<uint16_t>(f.keys | (1u << i));
    // f.events is still empty, so the swap also clears the queue for the next frame.
    f.events.swap(pending_);
    replay_.frames.push_back(std::move(f));
}

void ReplayRecorder::input(const InputEvent& ev) {
    if (!on_) return;
    ReplayEvent e;
    e.input = ev;
    pending_.push_back(e);
}

void ReplayRecorder::lifecycle(Lifecycle kind) {
    if (!on_) return;
    ReplayEvent e;
    e.lifecycle = true;
    e.life = kind;
    pending_.push_back(e);
}

std::string ReplayRecorder::finish(const Game& g) {
    if (!on_) return {};
    // Cleared before on_done runs, so a second finish returns an empty string.
    on_ = false;
    replay_.end.total = g.modes.result.total;
    replay_.end.setup = setup_text(g);
    replay_.end.outcome = std::string(name_of(g.modes.result.outcome));
    std::string bytes = encode_replay(replay_);
    if (on_done) on_done(replay_, bytes, g.modes.daily && g.modes.daily_scored);
    replay_ = Replay{};
    pending_.clear();
    return bytes;
}
