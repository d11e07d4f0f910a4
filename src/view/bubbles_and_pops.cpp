// Speech bubbles over shoppers, staff, Mum and Dad, and the floating pop-up texts.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/overlay_layout.h"
#include "content/palette.h"
#include "content/pop_sizes.h"
#include "content/store_layout.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "sim/shell/overlay_places.h"
#include "view/draw.h"
#include "ports/canvas.h"

using namespace crude;

namespace {
constexpr Color STAFF_BLUE = hex(0xc7e9ff);
// Who says things in bubbles, at what size; big text grows bubbles and pops alike.
constexpr float SHOPPER_SAYS = 22.0f, MARK_SAYS = 30.0f, MOP_SAYS = 20.0f, MUM_SAYS = 24.0f, DAD_SAYS = 24.0f,
                CASHIER_SAYS = 26.0f;
constexpr float BIG_BUBBLE = 1.3f;
constexpr Color MUM_PINK = hex(0xffd2e9);
// How far inside the view's edges a pop or a bubble is kept, and how far a bubble's tail hangs.
constexpr float VIEW_MARGIN = 6.0f, TAIL = 14.0f;

// How far v must move so that [lo, hi] lies inside [min_v, max_v]; centred when it cannot fit.
float shift_into(float lo, float hi, float min_v, float max_v) {
    if (hi - lo > max_v - min_v) return (min_v + max_v) / 2 - (lo + hi) / 2;
    if (lo < min_v) return min_v - lo;
    if (hi > max_v) return max_v - hi;
    return 0.0f;
}
// The bubble's body, as the kit's box draws it, in the bubble's own frame.
void box_at(Canvas& cv, Rect r, Color col) { box(cv, r, col, 3.0f, 601); }
}  // namespace

Rect bubble_box(Game& g, Vec2 p, const std::string& s, float size) {
    Canvas& cv = *g.pf.canvas;
    if (g.settings.big_text) size = std::floor(size * BIG_BUBBLE);
    float w = cv.measure(s, size) + 24.0f;
    // Never leaves the world's width, even for the shopper at the wall.
    float x = std::max(6.0f, std::min(p.x - w / 2.0f, WORLD_W - w - 6.0f));
    Rect r{x, p.y - size - 10.0f, w, size + 18.0f + TAIL};
    // Wholly in view and below the HUD band, unless it is out of sight altogether.
    const float top = g.round.cam_y + HUD_H + VIEW_MARGIN, floor_y = g.round.cam_y + g.shell.vh - VIEW_MARGIN;
    if (r.bottom() > g.round.cam_y && r.y < g.round.cam_y + g.shell.vh) r.y += shift_into(r.y, r.bottom(), top, floor_y);
    return r;
}

void bubble(Game& g, Vec2 p, const std::string& s, float size, Color col, OverlayPlace place) {
    if (place.scale <= 0.0f) return;
    Canvas& cv = *g.pf.canvas;
    const Rect box = bubble_box(g, p, s, size);
    if (g.settings.big_text) size = std::floor(size * BIG_BUBBLE);
    // A bubble the plan shrank keeps its top left corner where the plan put it.
    CanvasFrame f(cv, Vec2{box.x, box.y} + place.move, 0.0f, place.scale, place.scale);
    const Rect r{0, 0, box.w, box.h - TAIL};
    const float tx = std::clamp(p.x - box.x, 14.0f, box.w - 14.0f);
    crude::tri(cv, {tx - 8, r.h - 2}, {tx + 8, r.h - 2}, {tx, r.h + TAIL}, col, 3.0f, 600);
    box_at(cv, r, col);
    cv.text(s, {12, r.h - 12}, size, INK);
}

void collect_bubbles(const Game& g, std::vector<BubbleSay>& out) {
    static const std::string bang = "!", what = "?";
    out.clear();
    for (const Shopper& s : g.crowd.shoppers) {
        if (s.state == ShopperState::Gone) continue;
        Vec2 p = s.p + Vec2{0, -116};
        if (s.say_t > 0.0f)
            out.push_back({p, &s.say, SHOPPER_SAYS, WHITE});
        else if (s.state == ShopperState::Tattle)
            out.push_back({p, &bang, MARK_SAYS, YELLOW});
        else if (s.notice > 0.0f)
            out.push_back({p, &what, MARK_SAYS, WHITE});
    }
    if (g.crowd.mop.say_t > 0.0f) out.push_back({g.crowd.mop.p + Vec2{0, -50}, &g.crowd.mop.say, MOP_SAYS, STAFF_BLUE});
    if (g.mum.line_t > 0.0f)
        out.push_back({g.mum.p + Vec2{0, -180}, &g.mum.line, MUM_SAYS, MUM_PINK});
    if (g.crowd.dad.present && g.crowd.dad.say_t > 0.0f)
        out.push_back({DAD_P + Vec2{0, -130}, &g.crowd.dad.say, DAD_SAYS, STAFF_BLUE});
    if (g.round.aisle == Aisle::Checkout && g.hazards.cashier.say_t > 0.0f)
        out.push_back({CASHIER_P + Vec2{0, -110}, &g.hazards.cashier.say, CASHIER_SAYS, YELLOW});
}

void draw_bubbles(Game& g, Vec2 off) {
    OverlayPlan& plan = g.draw_scratch.overlay_plan;
    if (!plan.valid) collect_bubbles(g, plan.says);
    CanvasFrame world(*g.pf.canvas, off);
    for (std::size_t i = 0; i < plan.says.size(); ++i) {
        const BubbleSay& b = plan.says[i];
        bubble(g, b.p, *b.s, b.size, b.col, plan.valid && i < plan.bubbles.size() ? plan.bubbles[i] : OverlayPlace{});
    }
}

Vec2 pop_screen_spot(Game& g, const Pop& p, Vec2 off) {
    Vec2 c = off + pop_centre(p);
    const Rect b = pop_box(g, p, pop_scale(g.settings, p.t));
    // A pop near the view's edge is pushed wholly inside; one out of sight stays there.
    if (c.y + b.bottom() > 0.0f && c.y + b.y < g.shell.vh) {
        c.x += shift_into(c.x + b.x, c.x + b.right(), VIEW_MARGIN, g.shell.vw - VIEW_MARGIN);
        c.y += shift_into(c.y + b.y, c.y + b.bottom(), VIEW_MARGIN, g.shell.vh - VIEW_MARGIN);
    }
    return c;
}

void draw_pop(Game& g, const Pop& p, Vec2 off) {
    float a = std::clamp((p.life - p.t) / 0.3f, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    const OverlayPlan& plan = g.draw_scratch.overlay_plan;
    // Its place in this frame's plan, by where it stands in the round's pops or the badges'.
    auto placed = [&](const std::vector<Pop>& pops, const std::vector<OverlayPlace>& places, OverlayPlace& out) {
        if (pops.empty() || &p < pops.data() || &p >= pops.data() + pops.size()) return false;
        const std::size_t i = static_cast<std::size_t>(&p - pops.data());
        out = plan.valid && i < places.size() ? places[i] : OverlayPlace{};
        return true;
    };
    OverlayPlace place;
    if (!placed(g.score.pops, plan.pops, place)) placed(g.score.badge_pops, plan.badge_pops, place);
    if (place.scale <= 0.0f) return;
    Canvas& cv = *g.pf.canvas;
    const float sc = pop_scale(g.settings, p.t) * place.scale;
    CanvasFrame f(cv, pop_screen_spot(g, p, off) + place.move, p.rot, sc, sc);
    cv.text(p.s, {0, 0}, pop_font_size(g.settings, p), at(p.col, a), TextAlign::Centre, POP_OUTLINE, at(INK, a));
}

bool prepare_round_text(Game& g) {
    // Pops with the sizes they pass through as they pop in, then the HUD, hints and stamps, the
    // boost offer and what speaks in bubbles: the order in which a round most often needs them.
    static const std::string printable = [] {
        std::string all;
        for (char c = ' '; c <= '~'; ++c) all += c;
        return all;
    }();
    if (!g.pf.canvas) return true;
    Canvas& cv = *g.pf.canvas;
    for (int size : POP_SIZES) {
        const float at =
            g.settings.big_text ? std::floor(static_cast<float>(size) * BIG_POP) : static_cast<float>(size);
        if (!cv.prepare_text(printable, at, POP_OUTLINE, true)) return false;
    }
    if (!prepare_hud_text(g, printable) || !prepare_hint_text(g, printable) || !prepare_stamp_text(g, printable) ||
        !prepare_stamp_headlines(g) || !prepare_pick_text(g, printable) || !prepare_caption_text(g))
        return false;
    for (float size : {SHOPPER_SAYS, MOP_SAYS, MUM_SAYS, CASHIER_SAYS})
        if (!cv.prepare_text(printable, g.settings.big_text ? std::floor(size * BIG_BUBBLE) : size)) return false;
    return true;
}
