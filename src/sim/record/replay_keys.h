#pragma once
#include <cstdint>

#include "content/controls.h"
#include "ports/input_event.h"

// The directions held in the frame being replayed, on the keys they have out of the box (the
// replay's game plays with the controls unmoved).
class ReplayKeys final : public KeyState {
public:
    bool held(Key k) const override {
        for (unsigned i = 0; i < 4; ++i)
            if (CONTROLS[i].key == k) return (moves >> i) & 1u;
        return false;
    }
    uint8_t moves = 0;
};
