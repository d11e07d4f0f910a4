/*
 * Rebuilds the game as it stood when a recorded round began and then drives it with the recorded
 * frames. The constructor gives a new Game its own device, keys and save store, copies the
 * recorded start into it and starts the round; each update then replays one frame's keys, view and
 * events before advancing the game. Once the round has ended, matches compares its result with the
 * recorded one.
 */
#include "replay/replay_feed.h"

#include "base/boil.h"
#include "main/game.h"
#include "main/progress/daily.h"
#include "main/progress/progress.h"
#include "main/round/round.h"
#include "main/shell/sound.h"
#include "platform/null_canvas.h"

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
    pf.view_w = s.view_w;
    pf.view_h = s.view_h;
    store_.files["save.cfg"] = s.save;
    game_ = std::make_unique<Game>(pf);
    Game& g = *game_;
    if (!blank_) g.shell.font_ok = font_loaded || canvas->load_font(SKRUMBLE_FONT_PATH);
    if (audio) build_sound_bank(g, g.rng);
    load_game(g);
    g.modes.daily = s.daily;
    g.round.aisle = aisle_named(s.aisle);
    g.shop.perk = s.perk;
    g.shell.vw = s.view_w;
    g.shell.vh = s.view_h;
    g.shell.t = s.t;
    g.shell.boil_t = s.boil_t;
    // This counter is global, not part of the Game, so building a feed changes it for any other
    // game in the program.
    crude::boil = s.boil;
    g.shell.share_t = s.share_t;
    g.shell.shake = s.shake;
    g.shell.screen = screen_named(s.screen);
    g.input.btn_down = s.btn_down;
    g.input.btn_t = s.btn_t;
    g.input.joy_idx = s.joy_idx;
    g.input.joy_o = s.joy_o;
    g.input.joy_p = s.joy_p;
    g.input.btns.clear();
    for (const ReplayButton& b : s.btns) g.input.btns.add(b.r, b.id);
    // Set after build_sound_bank, which takes draws from the same generator, and before
    // start_round, so the round begins at the recorded state.
    g.rng.set_state(s.rng_state);
    rounds_before_ = g.progress.rounds_played;
    start_round(g);
}

ReplayFeed::~ReplayFeed() = default;

bool ReplayFeed::update() {
    if (next_ >= replay_.frames.size()) return false;
    const ReplayFrame& f = replay_.frames[next_++];
    Game& g = *game_;
    keys_.mask = f.keys;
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
    // finished() comes first, so a round still being played never matches.
    return finished() && g.modes.result.total == replay_.end.total &&
           name_of(g.modes.result.outcome) == replay_.end.outcome && setup_text(g) == replay_.end.setup;
}
