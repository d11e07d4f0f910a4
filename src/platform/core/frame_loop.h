#pragma once
#include <functional>
#include <vector>

#include "ports/view_beyond.h"

class GameEntry;

// A backend's side of the loop: where input, time and the screen come from.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    // Hands the input and lifecycle events that arrived since the last frame to the game.
    virtual void pump(GameEntry&) {}
    // Seconds since the previous frame.
    virtual float elapsed() = 0;
    virtual void begin_draw() {}
    virtual void end_draw() {}
    virtual bool quitting() const { return false; }
    // Whether the frame just drawn reached the pixels (a bench rasterises a sample, later).
    virtual bool rasterised() const { return true; }
    // The view size, for hosts that hand it to the game every frame (resize); false: the host
    // tells the game itself when it changes.
    virtual bool view_size(float& w, float& h) const {
        (void)w;
        (void)h;
        return false;
    }
    // With view_size: how far the screen reaches past the view.
    virtual ViewBeyond beyond() const { return {}; }
};

// What one frame cost, in microseconds; raster is the host's begin and end of drawing.
struct FrameTimes {
    float dt = 0.0f;
    double update_us = 0.0;
    double draw_us = 0.0;
    double raster_us = 0.0;
    bool rasterised = true;
    long long allocs = 0;  // heap allocations from update to the end of the draw pass
};

// Watches the loop from outside (benches, traces, captures, the autopilot).
class FrameObserver {
public:
    virtual ~FrameObserver() = default;
    // After every drawn frame, in the order the observers were added; false stops the loop.
    virtual bool after_frame(const FrameTimes& f) = 0;
};

// The one frame loop of every backend: input, update, draw, then the observers.
class FrameLoop {
public:
    FrameLoop(GameEntry& game, FrameHost& host) : game_(game), host_(host) {}
    void watch(FrameObserver& o) { observers_.push_back(&o); }
    // Runs between frames, before each update: where a backend delivers its HTTP completions.
    void between(std::function<void()> f) { between_ = std::move(f); }
    // Runs one frame; false once the game, the host or an observer has ended the loop.
    bool step();
    void run() {
        while (step()) {
        }
    }
    bool done() const { return done_; }

private:
    GameEntry& game_;
    FrameHost& host_;
    std::vector<FrameObserver*> observers_;
    std::function<void()> between_;
    bool done_ = false;
    float carry_s_ = 0.0f;
};
