#pragma once
#include <string>

#include "ports/input_event.h"
#include "ports/view_beyond.h"

// The game as a backend sees it: its entry points and whether it is done. Backends know
// nothing more of the game than this.
class GameEntry {
public:
    virtual ~GameEntry() = default;
    virtual void startup() = 0;
    virtual void frame(float elapsed_s) = 0;
    virtual void draw() = 0;
    virtual void on_input(const InputEvent& ev) = 0;
    virtual void on_lifecycle(Lifecycle kind) = 0;
    // The view the backend shows changed size (a window resized or turned), in view units.
    virtual void resize(float view_w, float view_h) = 0;
    // The screen reaches this far past the view (a notch, a home indicator, bars), in view units.
    virtual void set_beyond(const ViewBeyond& beyond) { (void)beyond; }
    virtual bool quit_requested() const = 0;
    // A round is being played (not paused): a phone's screen is kept awake for it.
    virtual bool in_round() const { return false; }
    // What the game shows, as one JSON object, for a backend's read-only test hook: the screen's
    // name, its tap targets in view units, where the toddler and Mum are, the lifetime progress.
    virtual std::string probe() const = 0;
};
