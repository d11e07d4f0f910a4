#pragma once
// The aisles' own features: the produce mister, the checkout cashier and the freezer fog.

#include <vector>

#include "sim/round/aisle_records.h"

struct HazardState {
    Mist mist;
    Cashier cashier;
    std::vector<FogBlob> fog;
    float mist_acc = 0.0f;
    bool hid_this_hunt = false;
};
