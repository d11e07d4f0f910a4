/*
 * Plain state for the aisle hazards; a fresh cashier cannot tattle for her first 4 seconds.
 */
#pragma once
#include <string>

#include "base/vec2.h"

struct Mist {
    int side = 0;
    float y = 0.0f;
    float t = 0.0f;
    float next = 8.0f;
};

struct Cashier {
    float cd = 4.0f;
    std::string say;
    float say_t = 0.0f;
    float ph = 0.0f;
};

struct FogBlob {
    Vec2 p;
    float r = 0.0f;
    Vec2 v;
};
