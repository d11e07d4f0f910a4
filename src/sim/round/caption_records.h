#pragma once
#include "base/vec2.h"

struct CaptionDef;

// A sound's word on screen, where its sound came from (world units).
struct Caption {
    const CaptionDef* def = nullptr;
    int word = 0;  // which of the row's words
    Vec2 p;
    float t = 0.0f;
    float life = 1.0f;
};
