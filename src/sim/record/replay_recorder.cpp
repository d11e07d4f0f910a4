#include "sim/record/replay_recorder.h"

#include "content/rules_version.h"
#include "sim/game.h"
#include "sim/progress/daily.h"
#include "sim/shell/input.h"
#include "ports/input_event.h"
#include "sim/record/replay_bounds.h"
#include "sim/record/replay_codec.h"
#include "sim/record/replay_start_fields.h"

void ReplayRecorder::begin(const Game& g) {
    on_ = g.modes.party.empty() && g.modes.run.empty();
    replay_ = Replay{};
    pending_.clear();
    if (!on_) return;
    each_start_field([&](const char*, const auto& field) { field.capture(g, replay_.start); });
    // A view no window makes (a headless run of another size): no replay a reader would take.
    if (!ReplayBounds::view_fits(replay_.start.view_w, replay_.start.view_h)) return drop();
    replay_.rules = RULES_VERSION;
    replay_.version = SKRUMBLE_VERSION;
}

void ReplayRecorder::frame(const Game& g, float dt) {
    if (!on_) return;
    // Left for the title, paused for longer than a replay may hold, a frame quicker than the
    // game runs them, a view no window makes, or more events in one frame than a replay may: no
    // replay of this round, since no reader would take it.
    time_ += dt;
    if ((g.shell.screen != Screen::Intro && g.shell.screen != Screen::Play && g.shell.screen != Screen::Paused) ||
        replay_.frames.size() >= ReplayBounds::MAX_FRAMES || time_ > ReplayBounds::MAX_TIME_S ||
        !ReplayBounds::dt_fits(dt) || !ReplayBounds::view_fits(g.pf.view_w, g.pf.view_h) ||
        !ReplayBounds::events_fit(pending_)) {
        drop();
        return;
    }
    ReplayFrame f;
    f.dt = dt;
    f.view_w = g.pf.view_w;
    f.view_h = g.pf.view_h;
    f.moves = static_cast<uint8_t>(held_moves(g));
    f.events.swap(pending_);
    replay_.frames.push_back(std::move(f));
}

void ReplayRecorder::input(const Game& g, const InputEvent& ev) {
    if (!on_) return;
    ReplayEvent e;
    e.input = ev;
    if (ev.kind == InputEvent::Kind::KeyDown || ev.kind == InputEvent::Kind::KeyUp)
        e.input.key = key_out_of_the_box(g, ev.key);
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
    on_ = false;
    replay_.end.total = g.modes.result.total;
    replay_.end.setup = setup_text(g.modes);
    replay_.end.outcome = std::string(name_of(g.modes.result.outcome));
    std::string bytes = encode_replay(replay_);
    if (on_done) on_done(replay_, bytes, g.modes.daily && g.modes.daily_scored);
    drop();
    return bytes;
}

void ReplayRecorder::drop() {
    on_ = false;
    replay_ = Replay{};
    pending_.clear();
    time_ = 0.0;
}
