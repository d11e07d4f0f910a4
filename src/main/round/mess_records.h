#pragma once
#include <string>

#include "base/color.h"
#include "base/vec2.h"

// A spill on the floor.
struct Slick {
    Vec2 p;
    float r = 0.0f;
    Color col;
    // splat (slippery), honey (sticky, never slippery), peel (slippery once) or smear (used up)
    std::string kind = "splat";
    int uses = 2;  // slips left
    int salt = 0;  // 0 to 499, drawing variation
    float t = 0.0f;
};

// A burst flour bag: hides the toddler while it is up.
struct FlourCloud {
    Vec2 p;
    float t = 0.0f;
    float life = 7.0f;
    float r = 95.0f;  // full radius, reached after 0.4 s
};

// A Code Brown's cloud.
struct StinkCloud {
    Vec2 p;
    float t = 0.0f;
    float life = 3.5f;
    bool mum_hit = false;
    float r = 0.0f;  // full radius, reached after 0.7 s
    int n = 0;       // shoppers driven off so far
};

// Only drawn: the ring of a scream.
struct ScreamRing {
    Vec2 p;
    float t = 0.0f;
};
