#pragma once
// The round being played: its aisle, its clocks, the store's shelves, items and end displays,
// and the tutorial's progress.

#include <map>
#include <vector>

#include "base/rect.h"
#include "content/aisles.h"
#include "sim/round/outcome.h"
#include "sim/round/store.h"

struct RoundState {
    Aisle aisle = Aisle::Zindle;
    const AisleDef* AI = &aisles().front();
    float elapsed = 0.0f;
    // The round's clock against the frames' time, fixed at set-up (speed_in_play).
    float speed = 1.0f;
    float end_t = 0.0f;
    Outcome outcome = Outcome::None;
    float spawn_t = 2.0f;
    float cam_y = 0.0f;
    std::vector<Item> items;
    std::map<int, std::vector<Slot>> sections;
    std::vector<Rect> shelves;
    std::vector<Rect> solids;
    std::vector<Display> displays;
    bool tut = false;
    int tut_sec = -1;
    int tut_looks = 0;
    bool tut_warned = false;
};
