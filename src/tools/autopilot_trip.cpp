// The bot in a trip's finale: Mum hunts from the first second, so it stops wrecking and
// runs laps round the shelf block nearest the till, keeping the block between them.
#include <algorithm>
#include <cmath>

#include "tools/autopilot.h"
#include "content/store_layout.h"
#include "sim/game.h"

namespace {
// Closer to the opposite side of the lap than this, it stands still and lets her choose.
constexpr float HOLD = 70.0f;
// How far ahead along the lap it aims.
constexpr float AHEAD = 60.0f;

struct Lap {
    float x0, y0, x1, y1;
    float perimeter() const { return 2.0f * ((x1 - x0) + (y1 - y0)); }
    // Clockwise from the top-left corner: top, right, bottom, left.
    float param(Vec2 p) const {
        const float w = x1 - x0, h = y1 - y0;
        const float cx = std::clamp(p.x, x0, x1), cy = std::clamp(p.y, y0, y1);
        const float d[4] = {std::fabs(p.y - y0), std::fabs(p.x - x1), std::fabs(p.y - y1), std::fabs(p.x - x0)};
        const int side = static_cast<int>(std::min_element(d, d + 4) - d);
        switch (side) {
            case 0: return cx - x0;
            case 1: return w + (cy - y0);
            case 2: return w + h + (x1 - cx);
            default: return 2.0f * w + h + (y1 - cy);
        }
    }
    Vec2 at(float s) const {
        const float w = x1 - x0, h = y1 - y0, p = perimeter();
        s = std::fmod(std::fmod(s, p) + p, p);
        if (s < w) return {x0 + s, y0};
        if (s < w + h) return {x1, y0 + (s - w)};
        if (s < 2.0f * w + h) return {x1 - (s - w - h), y1};
        return {x0, y1 - (s - 2.0f * w - h)};
    }
};

// The lanes and the cross aisles either side of the middle shelf nearest p.
Lap lap_near(const RoundState& round, Vec2 p) {
    const Rect* best = nullptr;
    for (const Rect& r : round.shelves) {
        if (r.x <= LANE_X[0] || r.x + r.w >= LANE_X[1]) continue;  // only the middle blocks
        const float cy = r.y + r.h * 0.5f;
        if (!best || std::fabs(cy - p.y) < std::fabs(best->y + best->h * 0.5f - p.y)) best = &r;
    }
    if (!best) return {LANE_X[0], CROSS_Y[2], LANE_X[1], CROSS_Y[3]};
    float top = CROSS_Y[0], bottom = CROSS_Y[3];
    for (float y : CROSS_Y) {
        if (y < best->y) top = y;
        if (y > best->y + best->h) bottom = std::min(bottom, y);
    }
    return {LANE_X[0], top, LANE_X[1], bottom};
}
}  // namespace

Vec2 Autopilot::evade() {
    const Lap lap = lap_near(g_.round, g_.toddler.pp);
    const float p = lap.perimeter();
    const float me = lap.param(g_.toddler.pp);
    const float her = lap.param(g_.mum.p);
    // How far ahead of her it is, going clockwise.
    const float ahead = std::fmod(me - her + p, p);
    float dir = 0.0f;
    if (ahead < p * 0.5f - HOLD) dir = 1.0f;
    else if (ahead > p * 0.5f + HOLD) dir = -1.0f;
    const Vec2 aim = lap.at(me + dir * AHEAD);
    const Vec2 to = aim - g_.toddler.pp;
    if (dir == 0.0f && to.length() < 12.0f) return {};
    return to.length() < 1.0f ? Vec2{} : to.unit();
}
