#pragma once
#include "platform/core/frame_loop.h"

struct Options;
class Game;
class Autopilot;

// Follows a headless run's rounds: prints traces and round lines, stops after the asked rounds
// or when a run is stuck, and lets the autopilot take its turn after every frame.
class RoundWatch final : public FrameObserver {
public:
    RoundWatch(const Options& o, const Game& g, Autopilot& bot) : o_(o), g_(g), bot_(bot) {}
    bool after_frame(const FrameTimes& f) override;
    bool in_round() const { return in_round_; }
    // The run's exit status once the loop has stopped.
    int status() const { return status_; }

private:
    const Options& o_;
    const Game& g_;
    Autopilot& bot_;
    int finished_ = 0;
    int last_trace_ = -1;
    bool in_round_ = false;
    double idle_time_ = 0.0;
    double round_time_ = 0.0;
    int status_ = 0;
    bool party_told_ = false;  // the party line of the ranking on screen is out
};
