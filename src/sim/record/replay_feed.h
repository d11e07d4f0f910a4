#pragma once
#include <memory>
#include <string>

#include "sim/record/memory_config_store.h"
#include "sim/record/replay.h"
#include "sim/record/replay_device.h"
#include "sim/record/replay_keys.h"

class Audio;
class Canvas;
class Game;
class NullCanvas;

// A recorded round's frames fed to the simulation: a game of its own on the recorded save, date
// and view, given the recorded frames and events. It runs no draw pass: drawing takes turns at
// the shared generator and registers the buttons taps land on, so a round plays out as recorded
// only with the view's draw pass after every update (ReplayPlayer pairs the two). Without a
// canvas the game gets one that draws nothing: the play screens' buttons and draws never depend
// on how wide text measures.
class ReplayFeed {
public:
    // font_loaded: the canvas already holds the game's font (a ghost round drawn inside the game).
    explicit ReplayFeed(const Replay& replay, Canvas* canvas = nullptr, Audio* audio = nullptr,
                        bool font_loaded = false);
    ~ReplayFeed();
    // One recorded frame: its key state and view, its events and the update. False once every
    // frame has run.
    bool update();
    // The game draws onto the canvas that draws nothing.
    bool blank() const { return blank_ != nullptr; }
    // The round has been through finish_round.
    bool finished() const;
    // It finished with the recorded total, setup and outcome.
    bool matches() const;
    Game& game() { return *game_; }
    const Game& game() const { return *game_; }
    const Replay& replay() const { return replay_; }
    std::size_t frame_at() const { return next_; }

private:
    const Replay& replay_;
    std::unique_ptr<NullCanvas> blank_;
    MemoryConfigStore store_;
    ReplayDevice device_;
    ReplayKeys keys_;
    std::unique_ptr<Game> game_;
    std::size_t next_ = 0;
    int rounds_before_ = 0;
};
