// The world view: the store as the camera sees it, drawn back to front.
#include <algorithm>
#include <cmath>

#include "content/palette.h"
#include "content/store_layout.h"
#include "main/game.h"
#include "platform/canvas.h"

namespace {
// The shake's sway across and up and down, in swings a second.
constexpr float SHAKE_HZ_X = 4.5f, SHAKE_HZ_Y = 3.5f;
}  // namespace

Vec2 Game::world_off() {
    // Both numbers are drawn every frame, shaking or not, so the generator's stream
    // does not depend on the settings.
    float u1 = static_cast<float>(rng.range(-1.0, 1.0));
    float u2 = static_cast<float>(rng.range(-1.0, 1.0));
    (void)u1;
    (void)u2;
    float amp = (shake_on && !calm_on) ? shake : 0.0f;
    // A rumble rather than a jitter: a new place every frame made every edge on screen flash.
    const float tau = 6.2831853f * t;
    const Vec2 sway{std::sin(SHAKE_HZ_X * tau), std::sin(SHAKE_HZ_Y * tau + 1.3f)};
    return Vec2{(vw - WORLD_W) / 2.0f, -cam_y} + sway * amp;
}

void Game::draw_world() {
    if (!pf.canvas) return;
    Canvas& cv = *pf.canvas;
    cv.rect({0, 0, vw, vh}, BG);

    Vec2 off = world_off();
    float y0 = cam_y - 160.0f;
    float y1 = cam_y + vh + 160.0f;
    {
        CanvasFrame world(cv, off);
        draw_floor(y0, y1);
        draw_spills(y0, y1);
        draw_shelves(y0, y1);
        draw_signs();
    }
    draw_stock(off, y0, y1);
    draw_prizes(off);
    draw_cone(off);
    {
        CanvasFrame world(cv, off);
        draw_fans();
    }
    draw_actors(off, y0, y1);
    {
        CanvasFrame world(cv, off);
        draw_clouds(y0, y1);
    }
    draw_bubbles(off);
    for (const Pop& p : pops) draw_pop(p, off);
}
