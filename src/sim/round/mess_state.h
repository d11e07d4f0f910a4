#pragma once
// The mess on the floor: spills, clouds, scream rings and the tally of what was wrecked.

#include <vector>

#include "content/receipt.h"
#include "sim/round/mess_records.h"

struct MessState {
    float land_cd = 0.0f;
    std::vector<Slick> slicks;
    std::vector<StinkCloud> clouds;
    std::vector<FlourCloud> flours;
    std::vector<ScreamRing> rings;
    float damages = 0.0f;
    Wrecked wrecked;
};
