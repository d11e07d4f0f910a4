// Where this frame's floating texts go. The warnings, the PA panel, the toddler, the thumb
// buttons, Mum's marker and the end stamp are kept clear; then the centre stamp, the pops (Mum's
// count first, then oldest first), the bubbles and the captions each take the nearest place up or
// down that meets nothing already placed, shrink when there is none, and wait a frame when even
// that does not fit. Later ones give way, so what was there first stays put.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "content/captions.h"
#include "content/overlay_layout.h"
#include "content/store_layout.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "sim/shell/overlay_places.h"
#include "view/draw.h"
#include "ports/canvas.h"

namespace {
constexpr float MARKER_BOX_HALF = 28.0f, MARKER_BOX_UP = 32.0f, MARKER_BOX_DOWN = 34.0f;
constexpr float CAPTION_OUTLINE = 8.0f, CAPTION_TILT = 0.1f, BUBBLE_EDGE = 5.0f, TEXT_EDGE = 3.0f;

bool meets(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool meets_any(const OverlayPlan& plan, const Rect& r) {
    for (const Rect& t : plan.taken)
        if (meets(r.grown(PLACE_GAP / 2), t.grown(PLACE_GAP / 2))) return true;
    return false;
}

Rect scaled(const Rect& r, Vec2 about, float k) {
    return {about.x + (r.x - about.x) * k, about.y + (r.y - about.y) * k, r.w * k, r.h * k};
}

// The nearest free place for box r (on screen) straight up or down, at full size or shrunk
// about its anchor; the box taken is added to the plan. Out of view, nothing needs placing.
OverlayPlace take_place(OverlayPlan& plan, const Game& g, const Rect& r, Vec2 anchor, bool may_wait = true,
                        float reach = PLACE_REACH, bool may_shrink = true) {
    if (r.bottom() <= 0.0f || r.y >= g.shell.vh || r.w <= 0.0f) return {};
    const float top = HUD_H + PLACE_GAP, bottom = g.shell.vh - PLACE_GAP;
    for (float k : {1.0f, PLACE_SHRINK}) {
        if (k < 1.0f && !may_shrink) break;
        const Rect box = scaled(r, anchor, k);
        for (float d = 0.0f; d <= reach; d += PLACE_STEP) {
            for (float dy : {-d, d}) {
                const Rect at{box.x, box.y + dy, box.w, box.h};
                const bool inside = at.y >= top && at.bottom() <= bottom;
                if ((inside || box.h > bottom - top) && !meets_any(plan, at)) {
                    plan.taken.push_back(at);
                    return {{0.0f, dy}, k};
                }
                if (d == 0.0f) break;
            }
        }
    }
    if (!may_wait) {
        plan.taken.push_back(r);
        return {};
    }
    return {{0.0f, 0.0f}, 0.0f};
}

// The stamp's place: the nearest up or down the view and, once it is small enough to leave
// room at the sides, across it too. With no room at all it keeps its spot at its smallest.
OverlayPlace place_stamp(OverlayPlan& plan, const Game& g, const Rect& r, Vec2 o) {
    const float top = HUD_H + PLACE_GAP, bottom = g.shell.vh - PLACE_GAP;
    for (float k : STAMP_SHRINK) {
        const Rect box = scaled(r, o, k);
        const float x_room = std::max(0.0f, (g.shell.vw - box.w) / 2 - PLACE_GAP);
        for (float d = 0.0f; d <= g.shell.vh; d += PLACE_STEP) {
            for (float dy : {-d, d}) {
                for (float e = 0.0f; e <= x_room; e += 2 * PLACE_STEP) {
                    for (float dx : {-e, e}) {
                        const Rect at{box.x + dx, box.y + dy, box.w, box.h};
                        if (at.y >= top && at.bottom() <= bottom && !meets_any(plan, at)) {
                            plan.taken.push_back(at);
                            return {{dx, dy}, k};
                        }
                        if (e == 0.0f) break;
                    }
                }
                if (d == 0.0f) break;
            }
        }
    }
    const float k = STAMP_SHRINK[std::size(STAMP_SHRINK) - 1];
    plan.taken.push_back(scaled(r, o, k));
    return {{}, k};
}

Rect toddler_on_screen(const Game& g) {
    const Vec2 p = g.toddler.pp + Vec2{(g.shell.vw - WORLD_W) / 2, -g.round.cam_y};
    const Rect r = toddler_reach(g);
    return {p.x + r.x, p.y + r.y, r.w, r.h};
}
}  // namespace

void plan_overlays(Game& g) {
    OverlayPlan& plan = g.draw_scratch.overlay_plan;
    plan.valid = false;
    plan.taken.clear();
    plan.pops.assign(g.score.pops.size(), OverlayPlace{});
    plan.badge_pops.assign(g.score.badge_pops.size(), OverlayPlace{});
    plan.captions.assign(g.score.captions.size(), OverlayPlace{});
    collect_bubbles(g, plan.says);
    plan.bubbles.assign(plan.says.size(), OverlayPlace{});
    plan.stamp = {};
    plan.warning = {};
    if (!g.pf.canvas) return;
    const Screen sc = g.shell.screen;
    if (sc != Screen::Play && sc != Screen::Paused && sc != Screen::Intro) return;
    plan.valid = true;
    const bool live = sc == Screen::Play;
    const bool controls = live && g.round.end_t <= 0.0f;

    // What is kept clear.
    plan.warning = warning_box(g);
    if (plan.warning.w > 0.0f) plan.taken.push_back(plan.warning);
    if (g.score.pa.t > 0.0f) plan.taken.push_back(pa_box(g, g.score.pa_high));
    plan.taken.push_back(toddler_on_screen(g));
    // Mum and her cart: the player must see where she is and which way she looks.
    const Vec2 mp = g.mum.p + Vec2{(g.shell.vw - WORLD_W) / 2, -g.round.cam_y};
    const Vec2 cp = mp + g.mum.cart * 46.0f + Vec2{0, 8};
    plan.taken.push_back({mp.x + MUM_BODY.x, mp.y + MUM_BODY.y, MUM_BODY.w, MUM_BODY.h});
    plan.taken.push_back({cp.x + CART_BODY.x, cp.y + CART_BODY.y, CART_BODY.w, CART_BODY.h});
    if (controls) {
        const float bx = g.settings.lefty ? THUMB_INSET : g.shell.vw - THUMB_INSET;
        plan.taken.push_back({bx - THUMB_REACH, g.shell.vh - 172, 2 * THUMB_REACH, 152});
        plan.taken.push_back({bx - 64, g.shell.vh - 302, 128, 128});
    }
    Vec2 m;
    bool above = false;
    if (mum_marker_spot(g, m, above))
        plan.taken.push_back({m.x - MARKER_BOX_HALF, m.y - MARKER_BOX_UP - (above ? 0 : 8), 2 * MARKER_BOX_HALF,
                              MARKER_BOX_UP + MARKER_BOX_DOWN + 8});
    if (g.round.end_t > 0.0f) plan.taken.push_back(end_stamp_box(g.shell));

    // The stamp always shows: where it cannot move clear it stays where it is.
    if (live && !g.score.stamps.empty()) {
        // Anywhere in the view, as it slams in too; smaller only when it has to be.
        const Vec2 o = stamp_origin(g.shell, false);
        plan.stamp = place_stamp(plan, g, scaled(stamp_box(g.score, o), o, stamp_scale(g)), o);
    }

    // Pops: Mum's count first, then the others oldest first.
    const Vec2 off{(g.shell.vw - WORLD_W) / 2, -g.round.cam_y};
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < g.score.pops.size(); ++i) {
            const Pop& p = g.score.pops[i];
            if ((p.tag == PopTag::Count) != (pass == 0) || p.t >= p.life) continue;
            const Vec2 c = pop_screen_spot(g, p, off);
            Rect b = pop_box(g, p, pop_scale(g.settings, p.t));
            plan.pops[i] = take_place(plan, g, Rect{c.x + b.x, c.y + b.y, b.w, b.h}.grown(TEXT_EDGE), c);
        }
    }
    for (std::size_t i = 0; i < g.score.badge_pops.size(); ++i) {
        const Pop& p = g.score.badge_pops[i];
        const Vec2 c = pop_screen_spot(g, p, off);
        Rect b = pop_box(g, p, pop_scale(g.settings, p.t));
        plan.badge_pops[i] = take_place(plan, g, Rect{c.x + b.x, c.y + b.y, b.w, b.h}.grown(TEXT_EDGE), c);
    }
    for (std::size_t i = 0; i < plan.says.size(); ++i) {
        const BubbleSay& s = plan.says[i];
        Rect b = bubble_box(g, s.p, *s.s, s.size);
        // With room for the wobble of its outline.
        b = Rect{b.x + off.x, b.y + off.y, b.w, b.h}.grown(BUBBLE_EDGE);
        OverlayPlace place = take_place(plan, g, b, {b.x + BUBBLE_EDGE, b.y + BUBBLE_EDGE});
        plan.bubbles[i] = place;
    }
    Canvas& cv = *g.pf.canvas;
    for (std::size_t i = 0; i < g.score.captions.size(); ++i) {
        const Caption& c = g.score.captions[i];
        const std::string& word = c.def->words[static_cast<std::size_t>(c.word)];
        const float size = caption_px(g.settings, c), w = cv.measure(word, size);
        Vec2 p;
        int edge = 0;
        const bool off_view = caption_spot(g, c, w, p, edge);
        // Turned a little either way, which lifts one end of a long word.
        const float k = caption_scale(g.settings, c), lift = CAPTION_TILT * w / 2;
        Rect b = scaled({p.x - w / 2 - CAPTION_OUTLINE, p.y - 0.85f * size - CAPTION_OUTLINE - lift,
                         w + 2 * CAPTION_OUTLINE, 1.15f * size + 2 * CAPTION_OUTLINE + 2 * lift},
                        p, k);
        if (off_view) {
            // Its arrow moves with it.
            Vec2 t, l, r;
            caption_arrow(g, c, p, edge, t, l, r);
            b = b.united(Rect{l.x, std::min(t.y, l.y), r.x - l.x, std::fabs(t.y - l.y)}.grown(4));
        }
        plan.captions[i] = take_place(plan, g, b.grown(TEXT_EDGE), p);
    }
}
