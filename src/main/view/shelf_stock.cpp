// What stands on the shelves (from the item atlas when it is ready) and the gift
// boxes of the prizes lying on the floor.
#include <cmath>

#include "atlas/atlas_cells.h"
#include "content/palette.h"
#include "crude/art.h"
#include "crude/kit.h"
#include "main/game.h"
#include "platform/canvas.h"

using namespace crude;

namespace {
constexpr float PRIZE_BLINK_AGE = 12.0f;
}  // namespace

void Game::draw_stock(Vec2 off, float y0, float y1) {
    Canvas& cv = *pf.canvas;
    CanvasFrame world(cv, off);
    bool rocking = tut && stats.get("topples") == 0 && elapsed > 4.0f;
    for (const Item& it : items) {
        if (!it.shelf || it.p.y < y0 || it.p.y > y1) continue;
        Vec2 jig;
        float tilt = 0.0f;
        if (it.pend >= 0.0f) jig = {static_cast<float>(rng.range(-2.0, 2.0)), 0.0f};
        if (charge > 0.0f && it.sec == charge_sec) {
            float u1 = static_cast<float>(rng.range(-1.0, 1.0));
            float u2 = static_cast<float>(rng.range(-1.0, 1.0));
            jig = Vec2{u1, u2} * (2.0f + 5.0f * charge);
            tilt = 0.35f * charge * std::sin(30.0f * t + static_cast<float>(it.salt));
        } else if (rocking && it.sec == tut_sec) {
            // The tutorial's shelf rocks invitingly until something topples.
            tilt = 0.18f * std::sin(9.0f * t + static_cast<float>(it.salt));
        }
        if (it.special) {
            CanvasFrame f(cv, it.p);
            cv.disc({}, 20.0f + 4.0f * std::sin(8.0f * t), at(YELLOW, 0.55f));
            star(cv, {14, -16}, 7.0f, WHITE, 980);
        }
        Vec2 at_p = it.p + jig;
        auto row = atlas_tex && tilt == 0.0f ? atlas_row.find(it.kind) : atlas_row.end();
        if (row != atlas_row.end()) {
            // Its own square: a kind painted smaller to fit its cell is shown larger, at the direct size.
            draw_atlas_item(cv, atlas_tex, row->second, it.salt, at_p);
        } else {
            CanvasFrame f(cv, at_p, tilt, 0.9f, 0.9f);
            item(cv, it.kind, it.salt);
        }
    }
}

void Game::draw_prizes(Vec2 off) {
    Canvas& cv = *pf.canvas;
    for (const Prize& pr : prizes) {
        // Blinks through its last seconds on the floor.
        if (pr.t > PRIZE_BLINK_AGE && std::fmod(pr.t, 0.3f) < 0.15f) continue;
        float bob = 5.0f * std::sin(5.0f * t + pr.p.x);
        {
            CanvasFrame f(cv, off + pr.p);
            shadow(cv, 16.0f);
        }
        CanvasFrame f(cv, off + pr.p + Vec2{0, -18.0f + bob}, 0.12f * std::sin(3.0f * t));
        cv.disc({}, 30.0f, at(YELLOW, 0.25f + 0.1f * std::sin(6.0f * t)));
        box(cv, {-16, -14, 32, 28}, PINK, 3.0f, 970);
        cv.rect({-3, -14, 6, 28}, YELLOW);
        cv.rect({-16, -3, 32, 6}, YELLOW);
        blob(cv, {-6, -18}, 6.0f, YELLOW, 2.0f, 971);
        blob(cv, {6, -18}, 6.0f, YELLOW, 2.0f, 972);
    }
}
