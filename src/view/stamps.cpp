// Things that slam onto the middle of the screen or point off it: the centre
// stamps, the end-of-round stamp and the marker showing where Mum is.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/mum_lines.h"
#include "content/palette.h"
#include "content/powers.h"
#include "content/scoring.h"
#include "content/store_layout.h"
#include "content/toddler_lines.h"
#include "view/crude/art.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "sim/round/powerups.h"
#include "sim/shell/overlay_places.h"
#include "view/draw.h"
#include "ports/canvas.h"

using namespace crude;

namespace {
// The marker's half width (its disc) and how near the side it may go.
constexpr float MARKER_HALF = 26.0f;
constexpr float MARKER_EDGE = 40.0f;
// How far the marker reaches above its spot (the pointer's tip) and below it (its disc).
constexpr float MARKER_UP = 30.0f, MARKER_DOWN = 32.0f;
// Widths of the centre stamp (600 × 130 turned by 0.08) and the end stamp (520 × 150 turned by 0.12).
constexpr float STAMP_TURNED_W = 600.0f * 0.9968f + 130.0f * 0.0799f;
constexpr float END_TURNED_W = 520.0f * 0.9928f + 150.0f * 0.1197f;
// The centre stamp's line and the line under it, and the end stamp's one word.
constexpr float STAMP_SIZE = 64.0f, STAMP_OUTLINE = 10.0f, STAMP_SUB_SIZE = 24.0f, STAMP_TEXT_W = 560.0f;
constexpr float END_SIZE = 104.0f, END_OUTLINE = 12.0f;
// How far the turned banners reach above and below their origins: the centre stamp's box
// (−70…60, stars to −118) lifted 24 at one end by its turn; the end stamp's (−80…70) by 31.
constexpr float STAMP_UP = 70.0f, STAMP_STARS_UP = 118.0f, STAMP_DOWN = 60.0f, STAMP_TURN_LIFT = 24.0f;
constexpr float END_UP = 111.0f, END_DOWN = 101.0f;
// Beyond those, the banners' outlines (half of 6 and of 8 wide), their wobble and the smoothing of their edges.
constexpr float STAMP_EDGE = 8.0f, END_EDGE = 9.0f;
// On the pause card, the stamp's height as a share of the view's.
constexpr float STAMP_ON_CARD_Y = 0.18f;
const std::string BUSTED_WORD = "BUSTED!", CHECKOUT_WORD = "CHECKOUT!";
// Room for the outline and its wobble at either side.
constexpr float STAMP_MARGIN = 16.0f;
}  // namespace

void draw_stamp(Game& g, bool on_card) {
    if (g.score.stamps.empty()) return;
    Canvas& cv = *g.pf.canvas;
    const Stamp& s = g.score.stamps.front();
    const bool planned = !on_card && g.draw_scratch.overlay_plan.valid;
    const float sc = stamp_scale(g) * (planned ? g.draw_scratch.overlay_plan.stamp.scale : 1.0f);
    float a = std::clamp((1.6f - s.t) / 0.3f, 0.0f, 1.0f);
    Vec2 o = stamp_origin(g.shell, on_card);
    if (planned) o += g.draw_scratch.overlay_plan.stamp.move;
    CanvasFrame f(cv, o, -0.08f, sc, sc);
    box(cv, {-300, -70, 600, 130}, at(s.col, 0.92f * a), 6.0f, 735);
    cv.text(s.s, {0, 8}, fit_size(g, s.s, STAMP_SIZE, STAMP_TEXT_W), at(WHITE, a), TextAlign::Centre, STAMP_OUTLINE,
            at(INK, a));
    cv.text(s.sub, {0, 44}, fit_size(g, s.sub, STAMP_SUB_SIZE, STAMP_TEXT_W), at(INK, a), TextAlign::Centre);
    int n = s.stars;
    for (int i = 0; i < n; ++i)
        star(cv, {(static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * 60.0f, -92}, 26.0f, at(YELLOW, a),
             736 + i);
}

float stamp_scale(const Game& g) {
    if (g.score.stamps.empty()) return 1.0f;
    float k = std::clamp(g.score.stamps.front().t / 0.18f, 0.0f, 1.0f);
    float sc = g.settings.calm_on ? 1.0f : 2.2f - 1.2f * k;
    // The slam starts no wider than the view, so the banner is never cut at the sides.
    return std::min(sc, std::max(1.0f, (g.shell.vw - 2 * STAMP_MARGIN) / STAMP_TURNED_W));
}

Vec2 stamp_origin(const ShellState& shell, bool on_card) {
    // Over the pause card it sits above the card's title, clear of its buttons.
    return {shell.vw / 2, (on_card ? STAMP_ON_CARD_Y : 0.4f) * shell.vh};
}

Rect stamp_box(const ScoreState& score, Vec2 o) {
    // The banner turned by 0.08, with the row of stars over it when it has any.
    const bool stars = !score.stamps.empty() && score.stamps.front().stars > 0;
    const float up = (stars ? STAMP_STARS_UP : STAMP_UP) + STAMP_TURN_LIFT + STAMP_EDGE;
    const float down = STAMP_DOWN + STAMP_TURN_LIFT + STAMP_EDGE;
    return {o.x - STAMP_TURNED_W / 2 - STAMP_EDGE, o.y - up, STAMP_TURNED_W + 2 * STAMP_EDGE, up + down};
}

Rect end_stamp_box(const ShellState& shell) {
    const Vec2 o{shell.vw / 2, 0.45f * shell.vh};
    return {o.x - END_TURNED_W / 2 - END_EDGE, o.y - END_UP - END_EDGE, END_TURNED_W + 2 * END_EDGE,
            END_UP + END_DOWN + 2 * END_EDGE};
}

void draw_end_stamp(Game& g) {
    Canvas& cv = *g.pf.canvas;
    float k = std::clamp((END_COUNTDOWN - g.round.end_t) / 0.25f, 0.0f, 1.0f);
    float sc = std::min(3.0f - 2.0f * k, std::max(1.0f, (g.shell.vw - 2 * STAMP_MARGIN) / END_TURNED_W));
    cv.rect(whole_screen(g), {0, 0, 0, 0.35f * k});
    CanvasFrame f(cv, {g.shell.vw / 2, 0.45f * g.shell.vh}, -0.12f, sc, sc);
    bool busted = g.round.outcome == Outcome::Busted;
    box(cv, {-260, -80, 520, 150}, busted ? RED : GREEN, 8.0f, 730);
    cv.text(busted ? BUSTED_WORD : CHECKOUT_WORD, {0, 30}, END_SIZE, WHITE, TextAlign::Centre, END_OUTLINE, INK);
}

bool prepare_stamp_text(Game& g, const std::string& chars) {
    static const std::string end_words = BUSTED_WORD + CHECKOUT_WORD;
    Canvas& cv = *g.pf.canvas;
    return cv.prepare_text(chars, STAMP_SIZE, STAMP_OUTLINE) && cv.prepare_text(chars, STAMP_SUB_SIZE) &&
           cv.prepare_text(end_words, END_SIZE, END_OUTLINE);
}

bool prepare_stamp_headlines(Game& g) {
    // A long headline shrinks to fit, to a size no other text is drawn in: without this its
    // glyphs would all render in the frame it slams in.
    static thread_local std::string line;
    auto fitted = [&g](const std::string& h) {
        return g.pf.canvas->prepare_text(h, fit_size(g, h, STAMP_SIZE, STAMP_TEXT_W), STAMP_OUTLINE);
    };
    for (std::string_view n : STAR_NAMES)
        if (!fitted(line.assign(n))) return false;
    for (const PowerDef& p : POWERS)
        if (!fitted(line.assign(p.name))) return false;
    for (const SynergyDef& s : SYNERGIES) {
        line.clear();
        append_synergy_headline(line, s);
        if (!fitted(line)) return false;
    }
    for (const std::vector<std::string>* pool : {&DENY, &MELON_BOSS})
        for (const std::string& h : *pool)
            if (!fitted(h)) return false;
    return true;
}

bool mum_marker_spot(const Game& g, Vec2& at_p, bool& above) {
    Vec2 sp = g.mum.p + Vec2{(g.shell.vw - WORLD_W) / 2, -g.round.cam_y};
    above = sp.y < HUD_H + 8;
    bool below = sp.y > g.shell.vh + 60;
    if (!above && !below) return false;
    at_p = {std::clamp(sp.x, MARKER_EDGE, std::max(MARKER_EDGE, g.shell.vw - MARKER_EDGE)), g.shell.vh - 50};
    if (above) {
        // Just under the goal chips, or under the PA panel when it shows up there.
        at_p.y = HUD_H + 44 + 34.0f * static_cast<float>(g.score.goals.size());
        if (g.score.pa.t > 0.0f) {
            const Rect pa = pa_box(g, g.score.pa_high);
            if (pa.y < at_p.y + MARKER_DOWN && pa.bottom() > at_p.y - MARKER_UP) at_p.y = pa.bottom() + MARKER_UP + 4;
        }
        // Beside Mum's warning, never over it.
        const Rect w = warning_box(g);
        if (w.w > 0 && w.y < at_p.y + MARKER_DOWN && w.bottom() > at_p.y - MARKER_UP && w.x < at_p.x + MARKER_HALF &&
            at_p.x - MARKER_HALF < w.right()) {
            const float left = w.x - MARKER_HALF - 6, right = w.right() + MARKER_HALF + 6;
            const bool go_left = left >= MARKER_EDGE && (at_p.x - left < right - at_p.x || right > g.shell.vw - MARKER_EDGE);
            at_p.x = go_left ? left : right;
            if (at_p.x > g.shell.vw - MARKER_EDGE) at_p.y = w.bottom() + MARKER_UP + 4;
        }
    } else {
        // Beside the thumb buttons, never over them.
        const float clear = THUMB_INSET + THUMB_REACH + MARKER_HALF;
        if (g.settings.lefty)
            at_p.x = std::max(at_p.x, clear);
        else
            at_p.x = std::min(at_p.x, std::max(MARKER_EDGE, g.shell.vw - clear));
    }
    return true;
}

void draw_mum_marker(Game& g) {
    Vec2 m;
    bool above = false;
    if (!mum_marker_spot(g, m, above)) return;
    Canvas& cv = *g.pf.canvas;
    const MumState st = g.mum.state;
    bool watching = st == MumState::Look || st == MumState::Hunt;
    Color col = WHITE;
    if (st == MumState::Warn && static_cast<int>(8.0f * g.shell.t) % 2 == 0) col = YELLOW;
    if (watching) col = RED;
    float x = m.x, y = m.y;
    float dir = above ? 1.0f : -1.0f;
    crude::tri(cv, {x, y - 30 * dir}, {x - 16, y - 10 * dir}, {x + 16, y - 10 * dir}, col, 3.0f, 720);
    blob(cv, {x, y + 8 * dir}, 24.0f, col, 3.0f, 721);
    mum_head(cv, {x, above ? y + 12 : y - 4}, 1.1f, watching);
}
