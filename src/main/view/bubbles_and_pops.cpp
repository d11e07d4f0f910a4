// Speech bubbles over shoppers, staff, Mum and Dad, and the floating pop-up texts.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/overlay_layout.h"
#include "content/palette.h"
#include "content/pop_sizes.h"
#include "content/store_layout.h"
#include "crude/kit.h"
#include "main/game.h"
#include "platform/canvas.h"

using namespace crude;

namespace {
constexpr Color STAFF_BLUE = hex(0xc7e9ff);
// Who says things in bubbles, at what size; big text grows bubbles and pops alike.
constexpr float SHOPPER_SAYS = 22.0f, MARK_SAYS = 30.0f, MOP_SAYS = 20.0f, MUM_SAYS = 24.0f, DAD_SAYS = 24.0f,
                CASHIER_SAYS = 26.0f;
constexpr float BIG_BUBBLE = 1.3f;
constexpr Color MUM_PINK = hex(0xffd2e9);
// How far inside the view's edges a pop or a bubble is kept.
constexpr float VIEW_MARGIN = 6.0f;

// How far v must move so that [lo, hi] lies inside [min_v, max_v]; centred when it cannot fit.
float shift_into(float lo, float hi, float min_v, float max_v) {
    if (hi - lo > max_v - min_v) return (min_v + max_v) / 2 - (lo + hi) / 2;
    if (lo < min_v) return min_v - lo;
    if (hi > max_v) return max_v - hi;
    return 0.0f;
}
}  // namespace

void Game::bubble(Vec2 p, const std::string& s, float size, Color col) {
    Canvas& cv = *pf.canvas;
    if (big_text) size = std::floor(size * BIG_BUBBLE);
    float w = cv.measure(s, size) + 24.0f;
    // Never leaves the world's width, even for the shopper at the wall.
    float x = std::max(6.0f, std::min(p.x - w / 2.0f, WORLD_W - w - 6.0f));
    Rect r{x, p.y - size - 10.0f, w, size + 18.0f};
    // Wholly in view and below the HUD band, unless it is out of sight altogether.
    const float top = cam_y + HUD_H + VIEW_MARGIN, floor_y = cam_y + vh - VIEW_MARGIN;
    if (r.bottom() + 14.0f > cam_y && r.y < cam_y + vh) r.y += shift_into(r.y, r.bottom() + 14.0f, top, floor_y);
    float bottom = r.bottom();
    crude::tri(cv, {p.x - 8, bottom - 2}, {p.x + 8, bottom - 2}, {p.x, bottom + 14}, col, 3.0f, 600);
    box(cv, r, col, 3.0f, 601);
    cv.text(s, {x + 12, bottom - 12}, size, INK);
}

void Game::draw_bubbles(Vec2 off) {
    CanvasFrame world(*pf.canvas, off);
    for (const Shopper& s : shoppers) {
        if (s.state == ShopperState::Gone) continue;
        Vec2 p = s.p + Vec2{0, -116};
        if (s.say_t > 0.0f) bubble(p, s.say, SHOPPER_SAYS, WHITE);
        else if (s.state == ShopperState::Tattle) bubble(p, "!", MARK_SAYS, YELLOW);
        else if (s.notice > 0.0f) bubble(p, "?", MARK_SAYS, WHITE);
    }
    if (mop.say_t > 0.0f) bubble(mop.p + Vec2{0, -50}, mop.say, MOP_SAYS, STAFF_BLUE);
    if (mum.line_t > 0.0f) bubble(mum.p + Vec2{0, -180}, mum.line, MUM_SAYS, MUM_PINK);
    if (dad.present && dad.say_t > 0.0f) bubble(DAD_P + Vec2{0, -130}, dad.say, DAD_SAYS, STAFF_BLUE);
    if (aisle == Aisle::Checkout && cashier.say_t > 0.0f) bubble(CASHIER_P + Vec2{0, -110}, cashier.say, CASHIER_SAYS, YELLOW);
}







void Game::draw_pop(const Pop& p, Vec2 off) {
    const float sc = pop_scale(p.t);
    float a = std::clamp((p.life - p.t) / 0.3f, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    Canvas& cv = *pf.canvas;
    Vec2 c = off + pop_centre(p);
    const Rect b = pop_box(p, sc);
    // A pop near the view's edge is pushed wholly inside; one out of sight stays there.
    if (c.y + b.bottom() > 0.0f && c.y + b.y < vh) {
        c.x += shift_into(c.x + b.x, c.x + b.right(), VIEW_MARGIN, vw - VIEW_MARGIN);
        c.y += shift_into(c.y + b.y, c.y + b.bottom(), VIEW_MARGIN, vh - VIEW_MARGIN);
    }
    CanvasFrame f(cv, c, p.rot, sc, sc);
    cv.text(p.s, {0, 0}, pop_font_size(p), at(p.col, a), TextAlign::Centre, POP_OUTLINE, at(INK, a));
}

bool Game::prepare_round_text() {
    // Pops with the sizes they pass through as they pop in, then the HUD, hints and stamps, the
    // boost offer and what speaks in bubbles: the order in which a round most often needs them.
    static const std::string printable = [] {
        std::string all;
        for (char c = ' '; c <= '~'; ++c) all += c;
        return all;
    }();
    if (!pf.canvas) return true;
    Canvas& cv = *pf.canvas;
    for (int size : POP_SIZES) {
        const float at = big_text ? std::floor(static_cast<float>(size) * BIG_POP) : static_cast<float>(size);
        if (!cv.prepare_text(printable, at, POP_OUTLINE, true)) return false;
    }
    if (!prepare_hud_text(printable) || !prepare_hint_text(printable) || !prepare_stamp_text(printable) ||
        !prepare_stamp_headlines() || !prepare_pick_text(printable) || !prepare_caption_text())
        return false;
    for (float size : {SHOPPER_SAYS, MOP_SAYS, MUM_SAYS, CASHIER_SAYS})
        if (!cv.prepare_text(printable, big_text ? std::floor(size * BIG_BUBBLE) : size)) return false;
    return true;
}
