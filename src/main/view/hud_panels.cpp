// The HUD's paper and panels: Mum's list, the goal chips, the power timer and
// boost tags, and the store's PA announcement.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/mum_list.h"
#include "content/palette.h"
#include "content/store_layout.h"
#include "crude/kit.h"
#include "main/game.h"
#include "platform/canvas.h"

using namespace crude;

namespace {
constexpr Color PAPER = hex(0xfff6d5);
constexpr Color LIST_INK = hex(0x6a2120);
constexpr float PA_LEN = 4.5f;
constexpr float PA_TYPE_RATE = 45.0f;
// The PA's two places: above the thumb buttons, or just under the goal chips.
constexpr float PA_LOW_UP = 470.0f, PA_LOW_UP_BIG = 496.0f, PA_H = 74.0f, PA_H_BIG = 100.0f, PA_HIGH_Y = HUD_H + 112.0f;
// The teaching and warning lines' band, which a raised PA pushes down by its height and a gap;
// moved low, the band ends this far above the lower PA's place.
constexpr float HINTS_TOP = HUD_H + 110.0f, HINTS_BOTTOM = HUD_H + 290.0f, HINTS_GAP = 10.0f;
// The how-to line, this far above the bottom, with its text this far above and below the line;
// moved up, it takes the high band's first line.
constexpr float HOW_TO_LINE_UP = 330.0f, HOW_TO_ABOVE = 32.0f, HOW_TO_BELOW = 12.0f, FIRST_HINT_Y = 334.0f;
// Where the toddler and Mum (her cart with her) are drawn around their feet, with some room.
constexpr Rect TODDLER_BODY{-40, -98, 80, 118};
constexpr Rect MUM_BODY{-64, -170, 128, 205}, CART_BODY{-48, -40, 96, 80};

bool meets(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

void outline_rect(Canvas& cv, Rect r, float width, Color c) {
    Vec2 p[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    cv.polyline(p, 4, width, c, true);
}
}  // namespace

void Game::draw_list_note(Rect r) {
    Canvas& cv = *pf.canvas;
    int n = static_cast<int>(MUM_LIST.size());
    bool last = list_i >= n - 1;
    CanvasFrame lean(cv, {r.x, r.y}, -0.03f);
    box(cv, {0, 0, r.w, r.h}, PAPER, 3.0f, 702);
    cv.text("MUM'S LIST", {10, 22}, 18, LIST_INK);
    float bw = (r.w - 20) / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        Rect b{10 + i * bw, 30, bw - 5, bw - 5};
        outline_rect(cv, b, 2.0f, INK);
        if (i < list_i) {
            cv.segment({b.x, b.y}, {b.right(), b.bottom()}, 3.0f, RED);
            cv.segment({b.right(), b.y}, {b.x, b.bottom()}, 3.0f, RED);
        }
    }
    std::string& now = hud_texts.list_now;
    if (list_i >= n) now.assign("LAST: ...checkout!");
    else now.assign(last ? "LAST: " : "now: ").append(MUM_LIST[static_cast<std::size_t>(std::max(0, list_i))]);
    Color col = last && static_cast<int>(4.0f * t) % 2 == 0 ? RED : INK;
    cv.text(now, {10, r.h - 9}, fit_size(now, 20, r.w - 16), col);
}

void Game::draw_goal_chips() {
    Canvas& cv = *pf.canvas;
    float y = HUD_H + 8;
    for (const Goal& g : goals) {
        std::string& label = hud_texts.goal;
        label.assign(g.g.desc);
        if (g.g.need > 1 && !g.done) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "  %d/%d", g.n, g.g.need);
            label += buf;
        }
        float w = cv.measure(label, 20) + 50;
        cv.rect({8, y, w, 30}, at(BG, 0.72f));
        Rect tick{16, y + 6, 18, 18};
        if (g.done) {
            cv.rect(tick, GREEN);
            outline_rect(cv, tick, 2.0f, INK);
            Vec2 mark[3] = {{19, y + 15}, {24, y + 21}, {32, y + 8}};
            cv.polyline(mark, 3, 3.0f, INK, false);
        } else {
            outline_rect(cv, tick, 2.0f, WHITE);
        }
        cv.text(label, {42, y + 22}, 20, g.done ? GREY : WHITE);
        if (g.done) cv.segment({42, y + 15}, {w, y + 15}, 2.0f, at(GREEN, 0.8f));
        y += 34;
    }
}

void Game::draw_power_hud() {
    Canvas& cv = *pf.canvas;
    float x = vw - 250, y = HUD_H + 8;
    if (!power.empty()) {
        const PowerDef& def = power_row(power);
        Rect panel{x, y, 240, 44};
        cv.rect(panel, at(BG, 0.8f));
        float left = def.t > 0.0f ? std::clamp(power_t / def.t, 0.0f, 1.0f) : 0.0f;
        if (left > 0.0f) cv.rect({x, y, 240 * left, 44}, at(def.col, 0.45f));
        outline_rect(cv, panel, 3.0f, def.col);
        std::string& name = hud_texts.power;
        name.assign(def.name);
        cv.text(name, {x + 10, y + 31}, fit_size(name, 26, 220), WHITE);
        y += 52;
    }
    std::string& name = hud_texts.boost;
    for (const std::string& id : boosts) {
        name.assign(boost_def(id).name);
        float w = cv.measure(name, 18) + 16;
        cv.rect({vw - 10 - w, y, w, 26}, at(PURPLE, 0.75f));
        cv.text(name, {vw - 2 - w, y + 19}, 18, WHITE);
        y += 30;
    }
}

Rect Game::pa_box(bool high) const {
    const float h = big_text ? PA_H_BIG : PA_H;
    const float low = vh - (big_text ? PA_LOW_UP_BIG : PA_LOW_UP);
    // A short view has no second place under the chips.
    return {16, high && PA_HIGH_Y + h < low ? PA_HIGH_Y : low, vw - 32, h};
}

float Game::hints_drop(bool low) const {
    const float pa_low = vh - (big_text ? PA_LOW_UP_BIG : PA_LOW_UP);
    const float down = pa_low - HINTS_GAP - HINTS_BOTTOM;
    if (low && down >= HINTS_BOTTOM - HINTS_TOP) return down;
    const Rect pa = pa_box(true);
    return pa_high && pa.y < pa_low ? pa.bottom() + HINTS_GAP - HINTS_TOP : 0.0f;
}

Rect Game::hints_band(bool low) const {
    return {0, HINTS_TOP + hints_drop(low), vw, HINTS_BOTTOM - HINTS_TOP};
}

Rect Game::how_to_band(bool high) const {
    const float line = high ? FIRST_HINT_Y + hints_drop(false) : vh - HOW_TO_LINE_UP;
    return {0, line - HOW_TO_ABOVE, vw, HOW_TO_ABOVE + HOW_TO_BELOW};
}

float Game::hint_shift(float y) const {
    // The high lines move as a band; the low how-to line moves into the high band's first line.
    if (y < vh / 2) return hints_drop(hints_low);
    return how_to_high ? FIRST_HINT_Y + hints_drop(false) - y : 0.0f;
}

bool Game::covers_someone(const Rect& r) const {
    const Vec2 off{(vw - WORLD_W) / 2.0f, -cam_y};
    auto at_spot = [&](const Rect& body, Vec2 p) {
        return Rect{off.x + p.x + body.x, off.y + p.y + body.y, body.w, body.h};
    };
    const Rect bodies[3] = {at_spot(TODDLER_BODY, pp), at_spot(MUM_BODY, mum.p),
                            at_spot(CART_BODY, mum.p + mum.cart * 46.0f + Vec2{0, 8})};
    for (const Rect& b : bodies)
        if (meets(r, b)) return true;
    return false;
}

void Game::draw_pa() {
    if (pa.t <= 0.0f) return;
    Canvas& cv = *pf.canvas;
    // Typed out at 45 characters a second; never cut a character's bytes in two.
    std::size_t shown = std::min(pa.s.size(), static_cast<std::size_t>(std::max(0.0f, (PA_LEN - pa.t) * PA_TYPE_RATE)));
    while (shown < pa.s.size() && shown > 0 && (static_cast<unsigned char>(pa.s[shown]) & 0xC0) == 0x80) --shown;
    float a = std::clamp(pa.t / 0.4f, 0.0f, 1.0f);
    Rect r = pa_box(pa_high);
    cv.rect(r, at(INK, 0.8f * a));
    outline_rect(cv, r, 3.0f, at(YELLOW, a));
    Vec2 c{r.x + 34, r.y + 37};
    cv.rect({c.x - 14, c.y - 8, 10, 16}, at(YELLOW, a));
    Vec2 cone[4] = {c + Vec2{-4, -8}, c + Vec2{10, -18}, c + Vec2{10, 18}, c + Vec2{-4, 8}};
    cv.fill_poly(cone, 4, at(YELLOW, a));
    cv.text("STORE PA", {r.x + 62, r.y + 30}, 16, at(YELLOW, a));
    std::string& typed = hud_texts.pa_typed;
    typed.assign(pa.s, 0, shown);
    if (big_text) text_lines(typed, {r.x + 62, r.y + 56}, r.w - 74, 27, at(WHITE, a), 2);
    else text_lines(typed, {r.x + 62, r.y + 52}, r.w - 74, 20, at(WHITE, a), 2);
}
