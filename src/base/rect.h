#pragma once
#include "base/vec2.h"

// Top-left corner and size. The left and top edges are inside, the right and bottom ones outside.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    // Every side moves outward by m; a negative m shrinks.
    constexpr Rect grown(float m) const { return {x - m, y - m, w + 2 * m, h + 2 * m}; }
    // The smallest rectangle holding both.
    constexpr Rect united(const Rect& o) const {
        const float l = x < o.x ? x : o.x, t = y < o.y ? y : o.y;
        const float r = right() > o.right() ? right() : o.right(), b = bottom() > o.bottom() ? bottom() : o.bottom();
        return {l, t, r - l, b - t};
    }
    constexpr Vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};
