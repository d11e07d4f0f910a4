// The HUD's paper and panels: Mum's list, the goal chips, the power timer and
// boost tags, and the store's PA announcement.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/mum_list.h"
#include "content/overlay_layout.h"
#include "content/palette.h"
#include "content/store_layout.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "sim/round/powerups.h"
#include "sim/shell/overlay_places.h"
#include "view/draw.h"
#include "ports/canvas.h"

using namespace crude;

namespace {
constexpr Color PAPER = hex(0xfff6d5);
constexpr Color LIST_INK = hex(0x6a2120);
// The typing clock in draw_pa starts here: pa.t counts down, and the time since the start is
// PA_LEN minus what is left. An announcement that starts with a longer pa.t shows an empty panel
// until its clock drops below this value.
constexpr float PA_LEN = 4.5f;
constexpr float PA_TYPE_RATE = 45.0f;
// The message's size on one line, and on two with the first line's baseline.
constexpr float PA_SIZE = 20.0f, PA_TWO_SIZE = 17.0f, PA_TWO_Y = 48.0f;
// Takes the corners clockwise from the top left and has the canvas close the path, so the fourth
// side needs no repeated point.
void outline_rect(Canvas& cv, Rect r, float width, Color c) {
    Vec2 p[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    cv.polyline(p, 4, width, c, true);
}
}  // namespace

// Everything after the frame is placed relative to r's top left corner, in a slightly turned
// space, so r.x and r.y must not be added again.
void draw_list_note(Game& g, Rect r) {
    Canvas& cv = *g.pf.canvas;
    int n = static_cast<int>(MUM_LIST.size());
    // True on the final item and also once the list is finished, so the blink below covers both.
    // With five items that is list_i 4 and 5.
    bool last = g.score.list_i >= n - 1;
    CanvasFrame lean(cv, {r.x, r.y}, -0.03f);
    box(cv, {0, 0, r.w, r.h}, PAPER, 3.0f, 702);
    cv.text("MUM'S LIST", {10, 22}, 18, LIST_INK);
    // Each box gets an equal share of the width inside the 10 unit margins and gives up 5 of it as
    // the gap. A note 220 wide with five items has a step of 40 and boxes of 35.
    float bw = (r.w - 20) / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        Rect b{10 + i * bw, 30, bw - 5, bw - 5};
        outline_rect(cv, b, 2.0f, INK);
        if (i < g.score.list_i) {
            cv.segment({b.x, b.y}, {b.right(), b.bottom()}, 3.0f, RED);
            cv.segment({b.right(), b.y}, {b.x, b.bottom()}, 3.0f, RED);
        }
    }
    // The text is built in a string kept with the game's draw scratch, so its storage is reused
    // from frame to frame. Its contents hold only until the next assign.
    std::string& now = g.draw_scratch.hud_texts.list_now;
    // A finished list has no entry at list_i, so this case must be settled before MUM_LIST is
    // indexed. The max below does the same job for a negative index.
    if (g.score.list_i >= n)
        now.assign("LAST: ...checkout!");
    else
        now.assign(last ? "LAST: " : "now: ").append(MUM_LIST[static_cast<std::size_t>(std::max(0, g.score.list_i))]);
    // The colour flips each time the shell clock gains 0.25: at 0.1 the product truncates to 0 and
    // gives RED, at 0.3 it truncates to 1 and gives INK.
    Color col = last && static_cast<int>(4.0f * g.shell.t) % 2 == 0 ? RED : INK;
    cv.text(now, {10, r.h - 9}, fit_size(g, now, 20, r.w - 16), col);
}

void draw_goal_chips(Game& g) {
    Canvas& cv = *g.pf.canvas;
    float y = HUD_H + 8;
    for (const Goal& goal : g.score.goals) {
        std::string& label = g.draw_scratch.hud_texts.goal;
        label.assign(goal.g.desc);
        // Only an unfinished goal that needs more than one shows its count, such as "  2/5". Two
        // of the longest 32-bit ints, the spaces, the slash and the terminator take 26 bytes, so
        // buf has room.
        if (goal.g.need > 1 && !goal.done) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "  %d/%d", goal.n, goal.g.need);
            label += buf;
        }
        // The label starts 34 inside the chip, after the tick box, and the remaining 16 is the
        // margin on its right.
        float w = cv.measure(label, 20) + 50;
        cv.rect({8, y, w, 30}, at(BG, 0.72f));
        Rect tick{16, y + 6, 18, 18};
        if (goal.done) {
            cv.rect(tick, GREEN);
            outline_rect(cv, tick, 2.0f, INK);
            Vec2 mark[3] = {{19, y + 15}, {24, y + 21}, {32, y + 8}};
            cv.polyline(mark, 3, 3.0f, INK, false);
        } else {
            outline_rect(cv, tick, 2.0f, WHITE);
        }
        cv.text(label, {42, y + 22}, 20, goal.done ? GREY : WHITE);
        if (goal.done) cv.segment({42, y + 15}, {w, y + 15}, 2.0f, at(GREEN, 0.8f));
        y += 34;
    }
}

void draw_power_hud(Game& g) {
    Canvas& cv = *g.pf.canvas;
    float x = g.shell.vw - 250, y = HUD_H + 8;
    if (g.powers.power) {
        const PowerDef& def = power_row(*g.powers.power);
        Rect panel{x, y, 240, 44};
        cv.rect(panel, at(BG, 0.8f));
        // The fraction of the power still left, which sets the width of the fill: 3 of 12 gives
        // 0.25, or 60 of the 240. A power with no duration skips the division, and the clamp keeps
        // the fill inside the panel.
        float left = def.t > 0.0f ? std::clamp(g.powers.power_t / def.t, 0.0f, 1.0f) : 0.0f;
        if (left > 0.0f) cv.rect({x, y, 240 * left, 44}, at(def.col, 0.45f));
        outline_rect(cv, panel, 3.0f, def.col);
        std::string& name = g.draw_scratch.hud_texts.power;
        name.assign(def.name);
        cv.text(name, {x + 10, y + 31}, fit_size(g, name, 26, 220), WHITE);
        // Only a running power moves y down, so without one the boost tags take its place at the
        // top.
        y += 52;
    }
    std::string& name = g.draw_scratch.hud_texts.boost;
    for (const Boost id : g.powers.boosts) {
        name.assign(boost_row(id).name);
        float w = cv.measure(name, 18) + 16;
        cv.rect({g.shell.vw - 10 - w, y, w, 26}, at(PURPLE, 0.75f));
        cv.text(name, {g.shell.vw - 2 - w, y + 19}, 18, WHITE);
        y += 30;
    }
}

void draw_pa(Game& g) {
    if (g.score.pa.t <= 0.0f) return;
    Canvas& cv = *g.pf.canvas;
    // Typed out at 45 characters a second; never cut a character's bytes in two.
    std::size_t shown =
        std::min(g.score.pa.s.size(), static_cast<std::size_t>(std::max(0.0f, (PA_LEN - g.score.pa.t) * PA_TYPE_RATE)));
    // UTF-8 continuation bytes have 10 as their top two bits. If the cut falls after the first
    // byte of a two-byte character, s[shown] is such a byte and the cut moves back one. The size
    // test comes first, so a complete message is left alone.
    while (shown < g.score.pa.s.size() && shown > 0 && (static_cast<unsigned char>(g.score.pa.s[shown]) & 0xC0) == 0x80)
        --shown;
    // Opaque until the last 0.4 of the clock, then fading evenly: at 0.2 left it is 0.5. All the
    // drawing below carries this alpha, so the panel goes as one.
    float a = std::clamp(g.score.pa.t / 0.4f, 0.0f, 1.0f);
    Rect r = pa_box(g, g.score.pa_high);
    cv.rect(r, at(INK, 0.8f * a));
    outline_rect(cv, r, 3.0f, at(YELLOW, a));
    Vec2 c{r.x + 34, r.y + 37};
    cv.rect({c.x - 14, c.y - 8, 10, 16}, at(YELLOW, a));
    Vec2 cone[4] = {c + Vec2{-4, -8}, c + Vec2{10, -18}, c + Vec2{10, 18}, c + Vec2{-4, 8}};
    cv.fill_poly(cone, 4, at(YELLOW, a));
    cv.text("STORE PA", {r.x + 62, r.y + 30}, 16, at(YELLOW, a));
    std::string& typed = g.draw_scratch.hud_texts.pa_typed;
    typed.assign(g.score.pa.s, 0, shown);
    if (g.settings.big_text) {
        text_lines(g, typed, {r.x + 62, r.y + 56}, r.w - 74, 27, at(WHITE, a), 2);
    } else {
        // A message that takes two lines is set a little smaller and higher, so both stay in the panel.
        const bool two = text_lines(g, g.score.pa.s, {}, r.w - 74, PA_SIZE, WHITE, 3, false, false) > 1;
        // The size and baseline follow the line count of the whole message, not of the part typed
        // so far, so the text does not jump when typing reaches the second line.
        text_lines(g, typed, {r.x + 62, r.y + (two ? PA_TWO_Y : 52)}, r.w - 74, two ? PA_TWO_SIZE : PA_SIZE,
                   at(WHITE, a), 2);
    }
}
