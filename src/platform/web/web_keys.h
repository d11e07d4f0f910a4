#pragma once
#include <set>

#include "ports/input_event.h"

// Keys held, as the page's key events delivered them to the game.
class WebKeys final : public KeyState {
public:
    bool held(Key k) const override { return held_.count(k) > 0; }
    void set(Key k, bool down) {
        if (k == Key::Other) return;
        if (down) held_.insert(k);
        else held_.erase(k);
    }
    // A hidden page hears no key-up.
    void clear() { held_.clear(); }

private:
    std::set<Key> held_;
};
