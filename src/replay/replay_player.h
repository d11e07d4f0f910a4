#pragma once
#include <cstddef>
#include <cstdint>

#include "sim/record/replay_feed.h"

// Plays a recorded round again as it was played: the simulation fed the recorded frames, and
// the view's draw pass run after every update, since drawing takes turns at the shared generator
// and registers the buttons taps land on. Without a canvas it draws onto one that draws nothing.
//
// This is the whole of what a program needs to reproduce a round: link skrumble_replay (the
// simulation and the view, no platform library), decode the replay (replay_codec.h), play it
// with run() and compare with matches(). The leaderboard service checks posted scores this way.
class ReplayPlayer {
public:
    // font_loaded: the canvas already holds the game's font.
    explicit ReplayPlayer(const Replay& replay, Canvas* canvas = nullptr, Audio* audio = nullptr,
                          bool font_loaded = false);
    // One recorded frame: its key state and view, its events, the update and the draw pass.
    // False once every frame has run.
    bool step();
    // The two halves of step, for a window that draws between them.
    bool update() { return feed_.update(); }
    void draw();
    // Every frame that is left; true when the round finished with the last one, as it did
    // when it was recorded.
    bool run();
    // The round has been through finish_round.
    bool finished() const { return feed_.finished(); }
    // It finished with the recorded total, setup and outcome.
    bool matches() const { return feed_.matches(); }
    Game& game() { return feed_.game(); }
    // Where the played game stands (sim/round/state_hash.h): two players of one replay that
    // end on different hashes played it differently.
    uint64_t state_hash() const;
    const Replay& replay() const { return feed_.replay(); }
    std::size_t frame_at() const { return feed_.frame_at(); }

private:
    ReplayFeed feed_;
};
