#pragma once
// A shopper of a given type browsing in place for as long as a test runs.
#include "content/shopper_types.h"
#include "sim/round/shopper.h"

inline Shopper standing(const char* type, Vec2 p) {
    Shopper s;
    s.ty = &shopper_type(type);
    s.p = p;
    s.state = ShopperState::Browse;
    s.timer = 1000.0f;
    s.life = 1000.0f;
    return s;
}

// The same, facing the way it is told.
inline Shopper standing(const char* type, Vec2 p, Vec2 dir) {
    Shopper s = standing(type, p);
    s.dir = dir;
    return s;
}
