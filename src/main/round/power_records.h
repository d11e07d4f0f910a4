#pragma once
#include <string>

#include "base/vec2.h"

// A power-up lying on the floor.
struct Prize {
    Vec2 p;
    std::string power;
    float t = 0.0f;
};
