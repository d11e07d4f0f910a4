// Sight cones: Mum's, cut by the shelves, and the plain fans of Dad, Mum's
// rear-view eyes and the cashier.
#include <algorithm>
#include <cmath>

#include "content/assist_rules.h"
#include "content/palette.h"
#include "content/store_layout.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "sim/progress/settings.h"
#include "sim/round/geometry.h"
#include "sim/round/mum.h"
#include "view/draw.h"
#include "ports/canvas.h"

using namespace crude;

namespace {
constexpr int CONE_RAYS = 21;
constexpr Color CONE_RED{1.0f, 0.25f, 0.2f, 0.32f};
constexpr Color CONE_BLUE{0.12f, 0.47f, 1.0f, 0.34f};
constexpr Color CONE_AMBER{1.0f, 0.85f, 0.1f, 0.0f};
constexpr Color CONE_ANGEL{1.0f, 0.55f, 0.8f, 0.3f};
constexpr Color EYES_BLUE{0.12f, 0.47f, 1.0f, 0.16f};

// A plain fan from o through n points at distance len, spread over [a0, a0 + span] around dir.
void fan(Canvas& cv, Vec2 o, Vec2 dir, float len, float a0, float span, int n, Color col) {
    Vec2 p[16];
    n = std::min(n, 15);
    p[0] = o;
    for (int k = 0; k < n; ++k) p[k + 1] = o + rotated(dir, a0 + span * static_cast<float>(k) / (n - 1)) * len;
    cv.fill_poly(p, n + 1, col);
}
}  // namespace

void draw_cone(Game& g, Vec2 off) {
    const MumState st = g.mum.state;
    // With Assist the look's own cone shows a moment before she looks.
    bool warn = st == MumState::Warn && !(assist_in_play(g) && g.mum.timer <= ASSIST_CONE_LEAD);
    if (!warn && st != MumState::Warn && st != MumState::Look && st != MumState::Hunt) return;
    Canvas& cv = *g.pf.canvas;
    CanvasFrame world(cv, off);

    Color col = g.settings.cb_on ? CONE_BLUE : CONE_RED;
    if (warn) {
        // Amber in both modes: a warning, not a look yet.
        col = at(CONE_AMBER, 0.12f + 0.18f * std::fabs(std::sin(18.0f * g.shell.t)));
    } else if (st == MumState::Look && g.mum.angel) {
        col = g.settings.cb_on ? at(WHITE, 0.3f) : CONE_ANGEL;
    }

    Vec2 o = g.mum.p;
    Vec2 dir = g.mum.dir.unit();
    float h = mum_half(g.mum_watch);
    float range = mum_range(g);
    // Fan outline: o, then the 21 ray ends.
    Vec2 q[CONE_RAYS + 1];
    q[0] = o;
    for (int i = 0; i < CONE_RAYS; ++i) {
        Vec2 d = rotated(dir, -h + 2.0f * h * static_cast<float>(i) / (CONE_RAYS - 1)) * range;
        float best = 1.0f;
        for (const Rect& r : g.round.shelves) {
            float f = seg_hit(o, o + d, r);
            if (f >= 0.0f && f < best) best = f;
        }
        q[i + 1] = o + d * best;
    }
    // One fan polygon instead of 20 triangles: the same area without seams between them.
    cv.fill_poly(q, CONE_RAYS + 1, col);
    if (g.settings.cb_on && !warn)
        for (int i = 0; i <= 18; i += 3) cv.segment(o, q[i + 1], 3.0f, at(WHITE, 0.45f));
    cv.polyline(q, CONE_RAYS + 1, 3.0f, at(col, 0.8f), true);
}

void draw_fans(Game& g) {
    Canvas& cv = *g.pf.canvas;
    if (g.crowd.dad.present && (g.crowd.dad.state == DadState::Warn || g.crowd.dad.state == DadState::Look))
        fan(cv, DAD_P + Vec2{0, -40}, g.crowd.dad.dir.unit(), 340.0f, -1.05f, 2.1f, 13,
            at(SKY, g.crowd.dad.state == DadState::Warn ? 0.12f : 0.22f));
    bool eyes = std::find(g.mum_watch.mum_ups.begin(), g.mum_watch.mum_ups.end(), "eyes") != g.mum_watch.mum_ups.end();
    if (eyes && (g.mum.state == MumState::Look || g.mum.state == MumState::Hunt))
        fan(cv, g.mum.p, -g.mum.dir.unit(), 0.45f * mum_range(g), -0.45f, 0.9f, 9,
            g.settings.cb_on ? EYES_BLUE : at(RED, 0.12f));
    if (g.round.aisle == Aisle::Checkout)
        fan(cv, CASHIER_P, {0, 1}, 430.0f, -0.75f, 1.5f, 13, at(YELLOW, g.hazards.cashier.cd > 0.0f ? 0.1f : 0.18f));
}
