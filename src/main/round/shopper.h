#pragma once
#include <string>
#include <vector>

#include "base/vec2.h"

struct Shopper {
    std::string type;
    Vec2 p;
    std::string state;
    std::vector<Vec2> route;
    Vec2 dir{1, 0};
    int salt = 0;
    float ph = 0.0f;
    float life = 0.0f;
    int job = -1;  // section of a restock job, -1 for none
};
