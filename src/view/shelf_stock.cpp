// What stands on the shelves (from the item atlas when it is ready) and the gift
// boxes of the prizes lying on the floor.
#include <cmath>

#include "view/atlas/atlas_cells.h"
#include "content/palette.h"
#include "view/crude/art.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "view/draw.h"
#include "ports/canvas.h"

using namespace crude;

namespace {
constexpr float PRIZE_BLINK_AGE = 12.0f;
}  // namespace

void draw_stock(Game& g, Vec2 off, float y0, float y1) {
    Canvas& cv = *g.pf.canvas;
    CanvasFrame world(cv, off);
    bool rocking = g.round.tut && g.score.stats.get(Stat::Topples) == 0 && g.round.elapsed > 4.0f;
    for (const Item& it : g.round.items) {
        if (!it.shelf || it.p.y < y0 || it.p.y > y1) continue;
        Vec2 jig;
        float tilt = 0.0f;
        if (it.pend >= 0.0f) jig = {static_cast<float>(g.rng.range(-2.0, 2.0)), 0.0f};
        if (g.toddler.charge > 0.0f && it.sec == g.toddler.charge_sec) {
            float u1 = static_cast<float>(g.rng.range(-1.0, 1.0));
            float u2 = static_cast<float>(g.rng.range(-1.0, 1.0));
            jig = Vec2{u1, u2} * (2.0f + 5.0f * g.toddler.charge);
            tilt = 0.35f * g.toddler.charge * std::sin(30.0f * g.shell.t + static_cast<float>(it.salt));
        } else if (rocking && it.sec == g.round.tut_sec) {
            // The tutorial's shelf rocks invitingly until something topples.
            tilt = 0.18f * std::sin(9.0f * g.shell.t + static_cast<float>(it.salt));
        }
        if (it.special) {
            CanvasFrame f(cv, it.p);
            cv.disc({}, 20.0f + 4.0f * std::sin(8.0f * g.shell.t), at(YELLOW, 0.55f));
            star(cv, {14, -16}, 7.0f, WHITE, 980);
        }
        Vec2 at_p = it.p + jig;
        auto row = g.shell.atlas_tex && tilt == 0.0f ? g.shell.atlas_row.find(it.kind) : g.shell.atlas_row.end();
        if (row != g.shell.atlas_row.end()) {
            // Its own square: a kind painted smaller to fit its cell is shown larger, at the direct size.
            draw_atlas_item(cv, g.shell.atlas_tex, row->second, it.salt, at_p);
        } else {
            CanvasFrame f(cv, at_p, tilt, 0.9f, 0.9f);
            item(cv, it.kind, it.salt);
        }
    }
}

void draw_prizes(Game& g, Vec2 off) {
    Canvas& cv = *g.pf.canvas;
    for (const Prize& pr : g.powers.prizes) {
        // Blinks through its last seconds on the floor.
        if (pr.t > PRIZE_BLINK_AGE && std::fmod(pr.t, 0.3f) < 0.15f) continue;
        float bob = 5.0f * std::sin(5.0f * g.shell.t + pr.p.x);
        {
            CanvasFrame f(cv, off + pr.p);
            shadow(cv, 16.0f);
        }
        CanvasFrame f(cv, off + pr.p + Vec2{0, -18.0f + bob}, 0.12f * std::sin(3.0f * g.shell.t));
        cv.disc({}, 30.0f, at(YELLOW, 0.25f + 0.1f * std::sin(6.0f * g.shell.t)));
        box(cv, {-16, -14, 32, 28}, PINK, 3.0f, 970);
        cv.rect({-3, -14, 6, 28}, YELLOW);
        cv.rect({-16, -3, 32, 6}, YELLOW);
        blob(cv, {-6, -18}, 6.0f, YELLOW, 2.0f, 971);
        blob(cv, {6, -18}, 6.0f, YELLOW, 2.0f, 972);
    }
}
