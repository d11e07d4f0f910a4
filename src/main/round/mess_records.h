#pragma once
#include <string>

#include "base/color.h"
#include "base/vec2.h"

// A spill on the floor.
struct Slick {
    Vec2 p;
    float r = 0.0f;
    Color col;
    std::string kind;
};

struct StinkCloud {
    Vec2 p;
    float r = 0.0f;
    float t = 0.0f;
};

struct FlourCloud {
    Vec2 p;
    float r = 0.0f;
    float t = 0.0f;
};

struct ScreamRing {
    Vec2 p;
    float r = 0.0f;
    float t = 0.0f;
};
