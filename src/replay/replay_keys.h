#pragma once
#include "platform/input_event.h"
#include "replay/replay.h"

// The held keys of the frame being replayed.
class ReplayKeys final : public KeyState {
public:
    bool held(Key k) const override {
        for (std::size_t i = 0; i < REPLAY_KEYS.size(); ++i)
            if (REPLAY_KEYS[i] == k) return (mask >> i) & 1u;
        return false;
    }
    uint16_t mask = 0;
};
