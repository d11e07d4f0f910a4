// Sight lines and view cones. Shelves block sight; displays are low enough to see over.
#include <algorithm>
#include <cmath>

#include "sim/game.h"
#include "sim/round/geometry.h"

bool los(const RoundState& round, Vec2 a, Vec2 b) {
    for (const Rect& s : round.shelves)
        if (seg_hit(a, b, s) >= 0.0f) return false;
    return true;
}

bool in_cone(Vec2 o, Vec2 dir, float range, float half, Vec2 p) {
    Vec2 d = p - o;
    float l = d.length();
    if (l > range) return false;
    if (l < 1.0f) return true;
    float dl = dir.length();
    if (dl <= 0.0f) return false;
    float c = std::clamp(dir.dot(d) / (dl * l), -1.0f, 1.0f);
    return std::acos(c) <= half;
}
