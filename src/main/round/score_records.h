/*
 * Plain records for announcements, floating texts, particles, stamps and goals, with no behaviour
 * of their own.
 */
#pragma once
#include <string>

#include "base/color.h"
#include "base/vec2.h"

// Store announcement currently shown.
struct PaLine {
    std::string s;
    float t = 0.0f;
};

// Floating text.
struct Pop {
    Vec2 p;
    std::string text;
    Color col;
    float size = 28.0f;
    float t = 0.0f;
    std::string tag;
};

struct Particle {
    Vec2 p;
    Vec2 v;
    Color col;
    float life = 0.0f;
    float r = 4.0f;
};

// Centre stamp.
struct Stamp {
    std::string text;
    Color col;
    float t = 0.0f;
};

struct Goal {
    std::string id;
    // Progress and need both start at 0, so equal values alone do not mean done.
    int progress = 0;
    int need = 0;
    bool done = false;
};
