// Clouds and effects over the people: flour, stink, scream rings, particles and fog.
#include <algorithm>
#include <cmath>

#include "content/palette.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "sim/round/toddler.h"
#include "view/draw.h"
#include "ports/canvas.h"

using namespace crude;

namespace {
constexpr float TAU = 6.2831853f;
constexpr Color FLOUR_CORE{0.97f, 0.96f, 0.92f, 1.0f};
constexpr Color STINK_CORE = hex(0x7ca93b);

Vec2 unit_at(float a) { return {std::cos(a), std::sin(a)}; }
}  // namespace

void draw_clouds(Game& g, float y0, float y1) {
    Canvas& cv = *g.pf.canvas;
    // A cloud's blobs stay within its radius; one wholly outside the band is out of sight.
    auto seen = [y0, y1](Vec2 p, float r) { return p.y + r > y0 && p.y - r < y1; };
    for (const FlourCloud& c : g.mess.flours) {
        // Holds full strength until t passes life, then fades out over one more unit of time: with
        // life 5, t = 5.5 gives 0.5 * 0.55 = 0.275.
        float fa = std::clamp(1.0f - (c.t - c.life), 0.0f, 1.0f) * 0.55f;
        // The cloud swells from nothing to c.r by t = 0.4; at t = 0 the zero radius makes the next
        // line skip it.
        float fr = c.r * std::min(1.0f, c.t / 0.4f);
        if (fa <= 0.0f || fr <= 0.0f || !seen(c.p, fr)) continue;
        // Centres at 0.5 plus blobs of 0.45 reach 0.95 of fr, which keeps the ring inside the
        // radius that seen tests.
        for (int k = 0; k < 7; ++k)
            blob(cv, c.p + unit_at(TAU * k / 7 + 0.2f * c.t) * (0.5f * fr), 0.45f * fr, at(WHITE, fa), 0.0f, 420 + k);
        blob(cv, c.p, 0.55f * fr, at(FLOUR_CORE, fa), 0.0f, 430);
    }
    for (const StinkCloud& c : g.mess.clouds) {
        float a = std::clamp(1.0f - (c.t - c.life), 0.0f, 1.0f) * 0.4f;
        float rr = c.r * std::min(1.0f, c.t / 0.7f);
        if (a <= 0.0f || rr <= 0.0f || !seen(c.p, rr)) continue;
        for (int k = 0; k < 9; ++k)
            blob(cv, c.p + unit_at(TAU * k / 9 + 0.4f * c.t) * (0.55f * rr), 0.42f * rr, at(STINK, a), 0.0f, 400 + k);
        blob(cv, c.p, 0.5f * rr, at(STINK_CORE, a), 0.0f, 410);
        // Each fly's x and y swing at different rates, 3.0 and 2.3, so it weaves instead of
        // circling, and k shifts the phases to keep the six apart.
        for (int k = 0; k < 6; ++k) {
            Vec2 fly{std::sin(3.0f * c.t + 1.7f * k), std::cos(2.3f * c.t + k)};
            cv.disc(c.p + fly * (0.6f * rr), 3.0f, at(INK, std::min(1.0f, 2.0f * a)));
        }
    }
    for (const ScreamRing& r : g.mess.rings) {
        // The radius is full at t = 0.45 but the ring fades until 0.6; at t = 0.3 it has two
        // thirds of its radius and half its alpha. scream_r is read each frame, so a change
        // resizes rings already spreading.
        float rad = scream_r(g) * std::min(1.0f, r.t / 0.45f);
        float al = 1.0f - r.t / 0.6f;
        if (al <= 0.0f || rad <= 0.0f) continue;
        Vec2 c = r.p + Vec2{0, -50};
        cv.arc(c, rad, 0.0f, TAU, 8.0f, at(RED, al), 48);
        cv.arc(c, 0.7f * rad, 0.0f, TAU, 5.0f, at(WHITE, al), 40);
    }
    for (const Particle& p : g.score.parts) {
        // Shrinks linearly to zero at the end of life; past it r is negative and the particle is
        // skipped.
        float r = p.r * (1.0f - p.t / p.life);
        if (r > 0.0f && seen(p.p, r)) cv.disc(p.p, r, p.col);
    }
    // Fog drifts over everyone; its band is wider because the banks are big.
    for (const FogBlob& f : g.hazards.fog)
        if (f.p.y > y0 - 200.0f && f.p.y < y1 + 200.0f) blob(cv, f.p, f.r, at(WHITE, 0.16f), 0.0f, 950);
}
