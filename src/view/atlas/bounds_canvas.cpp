/*
 * Measures a drawing instead of painting it: shape calls reduce to points with a padding, which
 * take() maps through the top transform and folds into one running box. push() and pop() must
 * bracket shapes as on a painting canvas.
 */
#include "view/atlas/bounds_canvas.h"

#include <algorithm>
#include <cmath>

float BoundsCanvas::extent() const {
    if (max_x < min_x) return 0.0f;
    return std::max({-min_x, max_x, -min_y, max_y});
}

void BoundsCanvas::push(Vec2 o, float angle, float sx, float sy) {
    const Xf& p = stack_.back();
    float cs = std::cos(angle), sn = std::sin(angle);
    Xf l{cs * sx, sn * sx, -sn * sy, cs * sy, o.x, o.y};
    // Parent times local, so nested frames apply innermost first.
    stack_.push_back({p.a * l.a + p.c * l.b, p.b * l.a + p.d * l.b, p.a * l.c + p.c * l.d, p.b * l.c + p.d * l.d,
                      p.a * l.tx + p.c * l.ty + p.tx, p.b * l.tx + p.d * l.ty + p.ty});
}

void BoundsCanvas::pop() {
    // The base identity stays, so stack_.back() remains valid after surplus pops.
    if (stack_.size() > 1) stack_.pop_back();
}

void BoundsCanvas::take(Vec2 p, float pad) {
    const Xf& m = stack_.back();
    // The root of the determinant serves as one scale for the padding: 2 by 2 gives 2, and so does
    // 1 by 4.
    float s = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    Vec2 q{m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
    float r = pad * s;
    min_x = std::min(min_x, q.x - r);
    max_x = std::max(max_x, q.x + r);
    min_y = std::min(min_y, q.y - r);
    max_y = std::max(max_y, q.y + r);
}

void BoundsCanvas::fill_poly(const Vec2* pts, int n, Color) {
    for (int i = 0; i < n; ++i) take(pts[i], 0.0f);
}

void BoundsCanvas::polyline(const Vec2* pts, int n, float width, Color, bool closed) {
    // Mitred corners reach past half the width, up to the canvas's limit of three times it.
    for (int i = 0; i < n; ++i) {
        float reach = 1.0f;
        bool inner = closed || (i > 0 && i + 1 < n);
        if (inner && n > 2) {
            Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            Vec2 d0 = (b - a).unit(), d1 = (c - b).unit();
            Vec2 dm = (Vec2{-d0.y, d0.x} + Vec2{-d1.y, d1.x}) * 0.5f;
            // A straight join gives length 1 and reach 1, a right angle about 0.71 and 1.41, a
            // full reversal 0 and so the cap of 3.
            float len = dm.length();
            reach = len > 1e-3f ? std::min(1.0f / len, 3.0f) : 3.0f;
        }
        take(pts[i], width * 0.5f * reach);
    }
}

void BoundsCanvas::segment(Vec2 a, Vec2 b, float width, Color) {
    take(a, width * 0.5f);
    take(b, width * 0.5f);
}

void BoundsCanvas::disc(Vec2 centre, float r, Color) { take(centre, r); }

// Counts the whole ring whatever the angles, so a short arc can be overestimated.
void BoundsCanvas::arc(Vec2 centre, float r, float, float, float width, Color, int) { take(centre, r + width * 0.5f); }

void BoundsCanvas::rect(Rect r, Color) {
    take({r.x, r.y}, 0.0f);
    take({r.x + r.w, r.y + r.h}, 0.0f);
}

void BoundsCanvas::texture_region(TextureId, Rect, Rect dst, Color) { rect(dst, {}); }
