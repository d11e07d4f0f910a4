/*
 * Plays a recorded round again in a Game of its own. The constructor joins the game to the feed's
 * device, keys and store, restores the recorded start and begins the round; each update then hands
 * over one frame. Once the round has finished, its result can be compared with the recorded one.
 */
#include "sim/record/replay_feed.h"

#include "sim/game.h"
#include "sim/progress/daily.h"
#include "sim/progress/progress.h"
#include "sim/round/round.h"
#include "sim/shell/sound.h"
#include "ports/null_canvas.h"
#include "sim/record/replay_start_fields.h"

ReplayFeed::ReplayFeed(const Replay& replay, Canvas* canvas, Audio* audio, bool font_loaded)
    : replay_(replay), device_(replay.start.date) {
    const ReplayStart& s = replay.start;
    if (!canvas) {
        blank_ = std::make_unique<NullCanvas>();
        canvas = blank_.get();
    }
    Platform pf;
    pf.canvas = canvas;
    pf.audio = audio;
    pf.device = &device_;
    pf.keys = &keys_;
    pf.config = &store_;
    game_ = std::make_unique<Game>(pf);
    Game& g = *game_;
    if (!blank_) g.shell.font_ok = font_loaded || canvas->load_font(SKRUMBLE_FONT_PATH);
    if (audio) build_sound_bank(g, g.rng);
    each_start_field([&](const char*, const auto& field) { field.restore(s, g); });
    // Taken after the restore and before the round starts, so finished sees only a rise that came
    // later.
    rounds_before_ = g.progress.rounds_played;
    start_round(g);
}

ReplayFeed::~ReplayFeed() = default;

bool ReplayFeed::update() {
    if (next_ >= replay_.frames.size()) return false;
    const ReplayFrame& f = replay_.frames[next_++];
    Game& g = *game_;
    // Keys and view are set before the events, so input handlers already see this frame's state.
    keys_.moves = f.moves;
    g.pf.view_w = f.view_w;
    g.pf.view_h = f.view_h;
    for (const ReplayEvent& e : f.events) {
        if (e.lifecycle) g.on_lifecycle(e.life);
        else g.on_input(e.input);
    }
    g.frame(f.dt);
    return true;
}

bool ReplayFeed::finished() const { return game_->progress.rounds_played > rounds_before_; }

bool ReplayFeed::matches() const {
    const Game& g = *game_;
    return finished() && g.modes.result.total == replay_.end.total &&
           name_of(g.modes.result.outcome) == replay_.end.outcome && setup_text(g.modes) == replay_.end.setup;
}
