#pragma once
#include <memory>
#include <string>

#include "replay/memory_config_store.h"
#include "replay/replay.h"
#include "replay/replay_device.h"
#include "replay/replay_keys.h"

class Audio;
class Canvas;
class Game;
class NullCanvas;

// Plays a recorded round again: a game of its own on the recorded save, date and view, fed the
// recorded frames and events, with every draw pass run, since drawing takes turns at the shared
// generator and registers the buttons taps land on. Without a canvas it draws onto one that
// draws nothing: the play screens' buttons and draws never depend on how wide text measures.
class ReplayPlayer {
public:
    // font_loaded: the canvas already holds the game's font (a ghost round drawn inside the game).
    explicit ReplayPlayer(const Replay& replay, Canvas* canvas = nullptr, Audio* audio = nullptr,
                          bool font_loaded = false);
    ~ReplayPlayer();
    // One recorded frame: its key state and view, its events, the update and the draw pass.
    // False once every frame has run.
    bool step();
    // The two halves of step, for a window that draws between them.
    bool update();
    void draw();
    // Every frame that is left; true when the round finished with the last one, as it did
    // when it was recorded.
    bool run();
    // The round has been through finish_round.
    bool finished() const;
    // It finished with the recorded total, setup and outcome.
    bool matches() const;
    Game& game() { return *game_; }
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
