// Push-out collision of walking circles against the store's solids, and the
// segment clipping that sight lines and straight walks are built on.
#include <algorithm>
#include <cmath>

#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/round/geometry.h"

namespace {
Vec2 closest_point(const Rect& r, Vec2 p) {
    return {std::clamp(p.x, r.x, r.right()), std::clamp(p.y, r.y, r.bottom())};
}
}  // namespace

Vec2 collide(const RoundState& round, Vec2 p, float r, bool bounds) {
    if (bounds) {
        p.x = std::clamp(p.x, r, WORLD_W - r);
        p.y = std::clamp(p.y, r, WORLD_H - r);
    }
    // One pass in list order: a later push is not re-tested against earlier solids.
    for (const Rect& s : round.solids) {
        Vec2 q = closest_point(s, p);
        Vec2 d = p - q;
        float l = d.length();
        if (l >= r) continue;
        if (l > 0.001f) {
            p = q + d / l * r;
            continue;
        }
        // Centre inside (or on the edge): leave through the nearest side, left first on ties.
        float dl = p.x - s.x, dr = s.right() - p.x, dt = p.y - s.y, db = s.bottom() - p.y;
        float m = std::min({dl, dr, dt, db});
        if (dl == m) p.x = s.x - r;
        else if (dr == m) p.x = s.right() + r;
        else if (dt == m) p.y = s.y - r;
        else p.y = s.bottom() + r;
    }
    return p;
}

float seg_hit(Vec2 a, Vec2 b, const Rect& r) {
    Vec2 d = b - a;
    float t0 = 0.0f, t1 = 1.0f;
    const float ps[4] = {-d.x, d.x, -d.y, d.y};
    const float qs[4] = {a.x - r.x, r.right() - a.x, a.y - r.y, r.bottom() - a.y};
    for (int i = 0; i < 4; ++i) {
        float p = ps[i], q = qs[i];
        if (std::fabs(p) < 0.00001f) {
            if (q < 0.0f) return -1.0f;
            continue;
        }
        float tt = q / p;
        if (p < 0.0f) t0 = std::max(t0, tt);
        else t1 = std::min(t1, tt);
        if (t0 > t1) return -1.0f;
    }
    return t0;
}

bool clear_path(const RoundState& round, Vec2 a, Vec2 b) {
    for (const Rect& s : round.solids) {
        Rect wide = s.grown(12.0f);
        // Walking away from (or up to) a solid you stand next to only must not cut into it.
        if (wide.contains(a) || wide.contains(b)) wide = s.grown(-2.0f);
        if (seg_hit(a, b, wide) >= 0.0f) return false;
    }
    return true;
}
