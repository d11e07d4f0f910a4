#pragma once
#include "base/vec2.h"

// A gift box lying on the floor; t is its age.
struct Prize {
    Vec2 p;
    float t = 0.0f;
};

// A section waiting to fall over after its neighbour (Domino Theory).
struct Domino {
    int sec = -1;
    float t = 0.0f;  // seconds until it topples
};
