#pragma once
#include <string>

#include "base/color.h"
#include "base/vec2.h"
#include "content/goals.h"
#include "content/pop_tags.h"

// Store announcement currently shown.
struct PaLine {
    std::string s;
    float t = 0.0f;  // time left
};

// Floating text in the world. Tagged pops of the same tag merge into one counter.
struct Pop {
    Vec2 p;
    std::string s;     // text shown
    std::string base;  // text it was created with
    int n = 1;         // how many pops merged into it
    PopTag tag = PopTag::None;
    Color col;
    float t = 0.0f;
    float life = 1.0f;
    int size = 28;
    float rot = 0.0f;
    // Moved from where it was made so it stands inside the walls and clear of the pops
    // already showing; set when it is made or merged into, kept for the rest of its life.
    Vec2 shift;
};

struct Particle {
    Vec2 p;
    Vec2 v;
    Color col;
    float t = 0.0f;
    float life = 0.6f;
    float r = 4.0f;
};

// Centre stamp; the first of the queue is the one showing.
struct Stamp {
    std::string s;
    std::string sub;
    Color col;
    float t = 0.0f;
    int stars = 0;  // stars drawn above the banner
};

// One of the round's three goals.
struct Goal {
    GoalDef g;
    int n = 0;
    bool done = false;
};
