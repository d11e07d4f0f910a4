/*
 * Holds the plain data of three store characters, with no methods and with defaults that make a
 * newly built one ready to start: Mum in "browse", Dad in "sports" but not present, and each dir a
 * vector of length one.
 */
#pragma once
#include <string>
#include <vector>

#include "base/vec2.h"

struct Mum {
    Vec2 p{535, 1880};
    std::string state = "browse";
    float timer = 6.0f;
    Vec2 dir{0, -1};
    Vec2 base{0, -1};
    Vec2 cart{0, -1};
    std::vector<Vec2> route;
    float pause = 1.0f;
    std::string line;
    float line_t = 0.0f;
    float lt = 0.0f;
    float seen = 0.0f;
    float ph = 0.0f;
    bool angel = false;
    bool denied = false;
    bool close = false;
    float whip = 0.0f;
};

struct Mop {
    Vec2 p{535, 160};
    std::vector<Vec2> route;
    Vec2 dir{1, 0};
    float ph = 0.0f;
    float spin = 0.0f;
    float busy = 0.0f;
    std::string say;
    float say_t = 0.0f;
};

// Empty (present false) unless Dad came this round.
struct Dad {
    bool present = false;
    Vec2 p;
    Vec2 dir{-1, 0};
    std::string state = "sports";
    float timer = 0.0f;
    std::string say;
    float say_t = 0.0f;
    float cd = 0.0f;
};
