// The world view: the store as the camera sees it, drawn back to front.
#include <algorithm>
#include <cmath>

#include "content/palette.h"
#include "content/store_layout.h"
#include "sim/game.h"
#include "view/draw.h"
#include "ports/canvas.h"

namespace {
// The shake's sway across and up and down, in swings a second.
constexpr float SHAKE_HZ_X = 4.5f, SHAKE_HZ_Y = 3.5f;
}  // namespace

Vec2 world_off(Game& g) {
    // Both numbers are drawn every frame, shaking or not, so the generator's stream
    // does not depend on the settings.
    float u1 = static_cast<float>(g.rng.range(-1.0, 1.0));
    float u2 = static_cast<float>(g.rng.range(-1.0, 1.0));
    (void)u1;
    (void)u2;
    float amp = (g.settings.shake_on && !g.settings.calm_on) ? g.shell.shake : 0.0f;
    // A rumble rather than a jitter: a new place every frame made every edge on screen flash.
    const float tau = 6.2831853f * g.shell.t;
    const Vec2 sway{std::sin(SHAKE_HZ_X * tau), std::sin(SHAKE_HZ_Y * tau + 1.3f)};
    return Vec2{(g.shell.vw - WORLD_W) / 2.0f, -g.round.cam_y} + sway * amp;
}

void draw_world(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);

    // Where the floating texts go this frame, before the first of them is drawn.
    plan_overlays(g);
    Vec2 off = world_off(g);
    float y0 = g.round.cam_y - 160.0f;
    float y1 = g.round.cam_y + g.shell.vh + 160.0f;
    {
        CanvasFrame world(cv, off);
        draw_floor(g, y0, y1);
        draw_spills(g, y0, y1);
        draw_shelves(g, y0, y1);
        draw_signs(g);
    }
    draw_stock(g, off, y0, y1);
    draw_prizes(g, off);
    draw_cone(g, off);
    {
        CanvasFrame world(cv, off);
        draw_fans(g);
    }
    draw_actors(g, off, y0, y1);
    {
        CanvasFrame world(cv, off);
        draw_clouds(g, y0, y1);
    }
    draw_bubbles(g, off);
    for (const Pop& p : g.score.pops) draw_pop(g, p, off);
    for (const Pop& p : g.score.badge_pops) draw_pop(g, p, off);
}
