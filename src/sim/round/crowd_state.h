#pragma once
// The other people in the aisle: shoppers, the restock crew, the mop-bot and Dad.

#include <map>
#include <vector>

#include "sim/round/actors.h"
#include "sim/round/shopper.h"

struct CrowdState {
    std::vector<Shopper> shoppers;
    // Walkers gone from the store, kept for the room in their routes and speech.
    std::vector<Shopper> spent_walkers;
    std::vector<int> restock_q;
    std::map<int, float> empty_t;
    float restock_scan = 0.0f;
    // update_restock's scratch, kept for its room: items standing by section, sections staff hold.
    std::vector<int> restock_standing, restock_held;
    Mop mop;
    Dad dad;
};
