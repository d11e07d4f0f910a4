/*
 * Turns simple geometry into wobbly, inked drawing calls on the canvas. The closed forms build
 * their points and hand them to shape(), which wobbles them once, then fills and outlines the same
 * result. Open strokes and capsules wobble their own points. Wobbled points live in a reused
 * buffer, so each function finishes with them before asking for more.
 */
#include <algorithm>
#include <cmath>

#include "view/crude/kit.h"
#include "ports/canvas.h"

namespace crude {

// A fill alpha of 0 leaves only the outline and lw of 0 only the fill.
void shape(Canvas& cv, const Vec2* p, int n, Color fill, float lw, float amp, int salt) {
    const Pts& w = wobbled(p, n, amp, salt);
    // The outline is always opaque ink, however see-through the fill, so it hides the fill's edge.
    if (fill.a > 0.0f && lw > 0.0f) cv.fill_under_outline(w.data(), static_cast<int>(w.size()), fill, lw);
    else if (fill.a > 0.0f) cv.fill_poly(w, fill);
    if (lw > 0.0f) cv.polyline(w, lw, INK, true);
}

void shape(Canvas& cv, const Pts& p, Color fill, float lw, float amp, int salt) {
    shape(cv, p.data(), static_cast<int>(p.size()), fill, lw, amp, salt);
}

void blob(Canvas& cv, Vec2 c, float r, Color fill, float lw, int salt) {
    // Wobble is 7% of the radius, capped at 1.6: radius 10 gives 0.7, and the cap starts near 23.
    // Small blobs thus keep their shape.
    shape(cv, ring_pts(c, r, r), fill, lw, std::min(1.6f, r * 0.07f), salt);
}

void oval(Canvas& cv, Vec2 c, float rx, float ry, Color fill, float lw, int salt) {
    shape(cv, ring_pts(c, rx, ry), fill, lw, std::min(1.6f, std::min(rx, ry) * 0.07f), salt);
}

void box(Canvas& cv, Rect r, Color fill, float lw, int salt) {
    float x0 = r.x, x1 = r.x + r.w, xm = r.x + r.w * 0.5f;
    float y0 = r.y, y1 = r.y + r.h, ym = r.y + r.h * 0.5f;
    // Mid-edge points wobble too, so long sides bend a little.
    const Vec2 p[] = {{x0, y0}, {xm, y0}, {x1, y0}, {x1, ym}, {x1, y1}, {xm, y1}, {x0, y1}, {x0, ym}};
    shape(cv, p, 8, fill, lw, std::min(1.6f, std::min(r.w, r.h) * 0.06f), salt);
}

void tri(Canvas& cv, Vec2 a, Vec2 b, Vec2 c, Color fill, float lw, int salt) {
    const Vec2 p[] = {a, b, c};
    shape(cv, p, 3, fill, lw, 1.2f, salt);
}

void line(Canvas& cv, const Pts& p, float width, Color col, int salt) {
    cv.polyline(wobbled(p.data(), static_cast<int>(p.size()), 1.2f, salt), width, col, false);
}

void rod(Canvas& cv, Vec2 a, Vec2 b, float width, Color col, int salt) {
    const Vec2 ends[] = {a, b};
    const Pts& w = wobbled(ends, 2, 1.0f, salt);
    // The canvas's round ends are the end discs of the capsule.
    cv.segment(w[0], w[1], width + 6.0f, INK);
    cv.segment(w[0], w[1], width, col);
}

void eye(Canvas& cv, Vec2 c, float r, Vec2 look, int salt) {
    blob(cv, c, r, WHITE, std::max(2.0f, r * 0.25f), salt);
    float b = static_cast<float>(boil);
    float s = static_cast<float>(salt);
    // Idle wander plus half the look direction, in units of r. The salt shifts the phase, so two
    // eyes with different salts don't wander in step.
    Vec2 drift = Vec2{std::sin(b * 0.9f + s), std::cos(b * 0.7f + s * 2.0f)} * 0.3f + look * 0.5f;
    float len = drift.length();
    // The pupil's radius is 0.45 r, so a limit of 0.55 keeps its edge within r of the centre. The
    // test also avoids dividing by a zero length.
    if (len > 0.55f) drift = drift * (0.55f / len);
    cv.disc(c + drift * r, r * 0.45f, INK);
}

void mouth(Canvas& cv, Vec2 c, float w, float curve, int salt) {
    static thread_local Pts p(7);
    for (int k = 0; k < 7; ++k) {
        float t = static_cast<float>(k) / 6.0f;
        // A positive curve pushes the middle down, as y grows downward, while the ends stay level
        // with c.
        p[static_cast<size_t>(k)] = c + Vec2{(t - 0.5f) * w, std::sin(t * 3.14159265f) * curve};
    }
    line(cv, p, 3.5f, INK, salt);
}

void text(Canvas& cv, Vec2 pos, const std::string& s, float size, Color col, float width, float outline) {
    if (width > 0.0f) cv.text(s, {pos.x + width * 0.5f, pos.y}, size, col, TextAlign::Centre, outline, INK);
    else cv.text(s, pos, size, col, TextAlign::Left, outline, INK);
}

// Uses the ring unwobbled, so the ground shadow doesn't jitter with the figure.
void shadow(Canvas& cv, float rx) { cv.fill_poly(ring_pts({0, 0}, rx, rx * 0.38f), Color{0, 0, 0, 0.2f}); }

}  // namespace crude
