#pragma once
#include <functional>
#include <string>

#include "sim/record/replay.h"

class Game;

// Records free and daily rounds as the game plays them: the game calls it from start_round,
// every frame update, every input and lifecycle event and finish_round. Party and trip rounds
// depend on the rounds before them and are not recorded.
class ReplayRecorder {
public:
    // A finished round's replay and its file bytes; which rounds are kept is the caller's choice.
    std::function<void(const Replay& replay, const std::string& bytes, bool scored_daily)> on_done;

    void begin(const Game& g);
    // dt: the frame's time as the update uses it (clamped).
    void frame(const Game& g, float dt);
    // Keys are kept as the controls' keys out of the box, so the game is asked what ev's key does.
    void input(const Game& g, const InputEvent& ev);
    void lifecycle(Lifecycle kind);
    // Seals the replay; returns its file bytes ("" when the round was not recorded).
    std::string finish(const Game& g);
    bool recording() const { return on_; }

private:
    void drop();
    bool on_ = false;
    double time_ = 0.0;
    Replay replay_;
    std::vector<ReplayEvent> pending_;
};
