#pragma once
#include <set>

#include "ports/input_event.h"

// Held keys of a run without a keyboard, set by whoever feeds the events.
class HeadlessKeys : public KeyState {
public:
    bool held(Key k) const override { return down.count(k) > 0; }
    std::set<Key> down;
};
