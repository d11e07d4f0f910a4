#pragma once
// The toddler: where it is and how it moves, its belly, its scream and Code Brown, the shelf
// charge and the clocks of what it ate.

#include "base/vec2.h"

struct ToddlerState {
    Vec2 pp{185, 1900};
    Vec2 pv;
    float pspeed = 0.0f;
    Vec2 last_move;
    float pface = 1.0f;
    float walk_ph = 0.0f;
    float belly = 0.0f;
    float scream_cd = 0.0f;
    float scream_t = 0.0f;
    float guilty_t = 0.0f;
    float sugar_t = 0.0f;
    float chew_t = 0.0f;
    float brainfreeze_t = 0.0f;
    float gag_self = 0.0f;
    float brown_hold = -1.0f;
    int brown_idx = -1;
    float sweep_cd = 0.0f;
    float charge = 0.0f;
    int charge_sec = -1;
    bool pushing = false;
    float stomp_t = 0.0f;
    float skate_acc = 0.0f;
    float belt_acc = 0.0f;
    float scan_cd = 0.0f;
};
