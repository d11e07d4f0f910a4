// The thumb buttons, the virtual stick and the lines that teach and warn, all
// only while the round is live.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "content/overlay_layout.h"
#include "content/palette.h"
#include "content/round_cards.h"
#include "content/store_layout.h"
#include "content/toddler_rules.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "sim/round/mum.h"
#include "sim/round/toddler.h"
#include "sim/shell/input.h"
#include "sim/shell/overlay_places.h"
#include "view/draw.h"
#include "ports/canvas.h"

using namespace crude;

namespace {
// Draws the touch controls and the lines of advice over the store, and registers where the two
// buttons can be tapped. warning_lines alone decides what Mum's warnings say and where;
// warning_box measures its answer and draw_warnings draws it, so room and letters agree while the
// game state stays the same between them. The hints and warnings share one string in draw_scratch,
// so a line must be drawn before the next is put into it.
constexpr float PI = 3.14159265f;
constexpr float STICK_R = 90.0f;
constexpr float WARN_Y = HUD_H + 190;
// Hint sizes: the everyday nudges, the tutorial's lines, and the warnings as Mum looks up.
constexpr float NUDGE_SIZE = 34.0f, TUT_LINE_SIZE = 38.0f, TUT_PRACTICE_SIZE = 26.0f, HOW_TO_SIZE = 28.0f;
constexpr float WARN_SIZE = 46.0f, WARN_SUB_SIZE = 30.0f, ANGEL_SIZE = 44.0f, STOP_SIZE = 40.0f;
constexpr Color DIM_RED = hex(0x741917);
// Room kept round the warning's letters, past their outline.
constexpr float WARN_ROOM = 6.0f;
// The thumb buttons' labels and their sizes.
constexpr float SCREAM_LABEL_SIZE = 32.0f, BROWN_LABEL_SIZE = 24.0f, HOLD_LABEL_SIZE = 28.0f;
const std::string SCREAM_LABEL = "WAAH!", BROWN_LABEL_TOP = "CODE", BROWN_LABEL_BOTTOM = "BROWN";
const std::string HOLDING_LABEL = "HOLD...", MEGA_LABEL = "MEGA!";

// From the top, clockwise through frac of a turn.
void progress_arc(Canvas& cv, Vec2 c, float r, float frac, float width, Color col, int segments) {
    // A frac of 0.25 runs from the top to the right-hand side; zero or less draws nothing.
    if (frac > 0.0f) cv.arc(c, r, -PI / 2, -PI / 2 + 2 * PI * frac, width, col, segments);
}
}  // namespace

void draw_controls(Game& g) {
    Canvas& cv = *g.pf.canvas;
    // Both thumb buttons sit in the bottom corner on the player's side.
    float bx = g.settings.lefty ? THUMB_INSET : g.shell.vw - THUMB_INSET;

    Vec2 sc{bx, g.shell.vh - 96};
    bool ready = g.toddler.scream_cd <= 0.0f;
    // Shrinks from 62 to 55.8 while pressed; the tap area registered below keeps its size.
    float r1 = g.input.btn_down == name_of(Action::Scream) ? 0.9f * 62.0f : 62.0f;
    blob(cv, sc, r1, at(ready ? RED : DIM_RED, 0.6f), 4.0f, 710);
    if (!ready) {
        float len = scream_cd_len(g);
        // The ring fills as the wait runs down: 3 s left of 12 gives 0.75. A zero length counts as
        // full, which avoids dividing by it.
        progress_arc(cv, sc, r1 - 11, len > 0.0f ? 1.0f - g.toddler.scream_cd / len : 1.0f, 6.0f, at(WHITE, 0.8f), 32);
    }
    text(cv, sc + Vec2{-70, 11}, SCREAM_LABEL, SCREAM_LABEL_SIZE, WHITE, 140);
    // Registered while recharging too: a tap then is refused, not a stick start.
    register_hit(g, {bx - THUMB_REACH, g.shell.vh - 172, 2 * THUMB_REACH, 152}, Action::Scream);

    Vec2 bc{bx, g.shell.vh - 238};
    bool full = g.toddler.belly >= 100.0f;
    // Negative means no hold is under way, so a hold of exactly zero already counts.
    bool held = g.toddler.brown_hold >= 0.0f;
    float r2 = 50.0f;
    // Swells between 46 and 54 while waiting for a press. A held button keeps a steady size,
    // because the hold ring takes its radius from r2.
    if (full && !held) r2 *= 1.0f + 0.08f * std::sin(8.0f * g.shell.t);
    if (held) r2 *= 0.9f;
    blob(cv, bc, r2, at(full ? POOP : PANEL, 0.6f), 4.0f, 711);
    if (!full) {
        // The fill leaves 7 units free at top and bottom: with r2 at 50, a belly of 50 stands 43
        // high out of 86. A negative belly counts as empty.
        float fh = (2 * r2 - 14) * std::max(0.0f, g.toddler.belly) / 100.0f;
        if (fh > 0.0f) cv.rect({bx - r2 / 2, bc.y + r2 - 7 - fh, r2, fh}, at(POOP, 0.6f));
    }
    if (held) {
        // Clamped so that holding on past BROWN_HOLD keeps the ring full and the label at
        // MEGA_LABEL.
        float k = std::clamp(g.toddler.brown_hold / BROWN_HOLD, 0.0f, 1.0f);
        progress_arc(cv, bc, r2 + 10, k, 9.0f, k < 1.0f ? STINK : YELLOW, 40);
        text(cv, bc + Vec2{-80, 8}, k < 1.0f ? HOLDING_LABEL : MEGA_LABEL, HOLD_LABEL_SIZE, WHITE, 160);
    } else {
        Color cap = full ? WHITE : GREY;
        text(cv, bc + Vec2{-60, -2}, BROWN_LABEL_TOP, BROWN_LABEL_SIZE, cap, 120);
        text(cv, bc + Vec2{-60, 22}, BROWN_LABEL_BOTTOM, BROWN_LABEL_SIZE, cap, 120);
    }
    // The square ends at vh - 174, two units above the scream button's area, so one touch cannot
    // land in both.
    if (full) register_hit(g, {bx - 64, g.shell.vh - 302, 128, 128}, Action::Brown);
}

void draw_stick(Game& g) {
    if (g.input.joy_idx < 0) return;
    Canvas& cv = *g.pf.canvas;
    cv.arc(g.input.joy_o, STICK_R, 0.0f, 2 * PI, 6.0f, at(WHITE, 0.35f), 40);
    Vec2 d = g.input.joy_p - g.input.joy_o;
    // Only the drawn knob is held to the ring; joy_p stays as it is. A drag of (120, 160) is 200
    // long and is drawn at (54, 72).
    if (d.length() > STICK_R) d = d.unit() * STICK_R;
    blob(cv, g.input.joy_o + d, 34.0f, at(WHITE, 0.5f), 4.0f, 712);
}

void draw_hints(Game& g) {
    Canvas& cv = *g.pf.canvas;
    std::string& line_buf = g.draw_scratch.hud_texts.hint;
    auto centred = [&](std::string_view s, float y, float size, Color col) {
        // Copied because s may be a bare literal, while the text is handed on as a string.
        line_buf.assign(s);
        text(cv, {0, y + hint_shift(g, y)}, line_buf, size, col, g.shell.vw);
    };
    const MumState st = g.mum.state;
    if (g.round.tut) {
        if (g.round.elapsed < 4.0f) {
            text(cv, {0, FIRST_HINT_Y + hint_shift(g, FIRST_HINT_Y)}, hands_line(g.input, WADDLE_HINT, line_buf),
                 NUDGE_SIZE, WHITE, g.shell.vw);
        } else if (g.score.stats.get(Stat::Topples) == 0 && g.round.tut_sec >= 0 && st != MumState::Warn &&
                   st != MumState::Look) {
            // Writes its own line at FIRST_HINT_Y, where the waddle hint stands, so the two must
            // stay in exclusive branches.
            draw_tut_arrow(g);
        }
        // Taught during the first look only, 80 below WARN_Y to clear the two warning lines at 0
        // and 38.
        if (g.round.tut_looks == 1 && st == MumState::Warn) centred(TUT_FREEZE, WARN_Y + 80, TUT_LINE_SIZE, YELLOW);
        if (g.round.tut_looks == 1 && st == MumState::Look)
            centred(TUT_PRACTICE, WARN_Y + 80, TUT_PRACTICE_SIZE, WHITE);
    } else if (g.progress.rounds_played < 3 && g.round.elapsed < 6.0f) {
        centred("PUSH INTO SHELVES. FREEZE WHEN MUM LOOKS.", g.shell.vh - 330, HOW_TO_SIZE, WHITE);
    }
    if (g.toddler.charge > 0.0f)
        centred(g.toddler.charge < 0.6f ? "WIGGLE..." : "IT'S GOING...!", WARN_Y + 70, NUDGE_SIZE, ORANGE);
}

// Fills out from the front and returns how many entries count; the rest are left untouched. The
// texts are literals, so the views outlive the call.
int warning_lines(const Game& g, WarningLine out[2]) {
    // Only while the round is live and no boost offer covers the view.
    if (g.shell.screen != Screen::Play || g.round.end_t > 0.0f || !g.powers.picking.empty()) return 0;
    const MumState st = g.mum.state;
    // One shift serves both lines, which keeps them 38 apart.
    const float y = WARN_Y + hint_shift(g, WARN_Y);
    if (st == MumState::Warn) {
        out[0] = {"MUM IS LOOKING UP!", y, WARN_SIZE, YELLOW};
        out[1] = {"let go. freeze. be an angel.", y + 38, WARN_SUB_SIZE, WHITE};
        return 2;
    }
    // Tested before innocence, so an angel gets this line whatever innocent says.
    if (st == MumState::Look && g.mum.angel) {
        out[0] = {"*innocent face*", y, ANGEL_SIZE, PINK};
        return 1;
    }
    if (st == MumState::Look && !innocent(g)) {
        // The first match wins: chewing while clenching says to swallow. The last line covers
        // whatever else innocent refuses.
        const char* line = g.toddler.chew_t > 0.0f        ? "SWALLOW! (crumbs on your face)"
                           : g.toddler.brown_hold >= 0.0f ? "STOP CLENCHING!"
                                                          : "STOP MOVING!";
        out[0] = {line, y, STOP_SIZE, RED};
        return 1;
    }
    if (st == MumState::Hunt) {
        out[0] = {"MUM IS COMING! HIDE!", y, WARN_SIZE, RED};
        return 1;
    }
    return 0;
}

Rect warning_box(const Game& g) {
    WarningLine lines[2];
    const int n = warning_lines(g, lines);
    // An empty box means no room is needed; without a canvas the letters cannot be measured.
    if (n == 0 || !g.pf.canvas) return {};
    // Its own buffer, so a marker placed while drawing the hints leaves their text alone.
    static thread_local std::string line;
    Rect box;
    for (int i = 0; i < n; ++i) {
        const float w = g.pf.canvas->measure(line.assign(lines[i].s), lines[i].size) + 2 * (TEXT_OUTLINE + WARN_ROOM);
        // y is the baseline, so the box reaches 0.85 of the size above it and 0.3 below: 39.1 and
        // 13.8 for size 46, before outline and room.
        const Rect r{(g.shell.vw - w) / 2, lines[i].y - 0.85f * lines[i].size - TEXT_OUTLINE - WARN_ROOM, w,
                     1.15f * lines[i].size + 2 * (TEXT_OUTLINE + WARN_ROOM)};
        // The first box replaces the default one, which would otherwise be drawn into the union.
        box = i == 0 ? r : box.united(r);
    }
    return box;
}

void draw_warnings(Game& g) {
    // Drawn after every floating text, in the room the plan keeps clear for them.
    WarningLine lines[2];
    const int n = warning_lines(g, lines);
    for (int i = 0; i < n; ++i)
        text(*g.pf.canvas, {0, lines[i].y}, g.draw_scratch.hud_texts.hint.assign(lines[i].s), lines[i].size, lines[i].col,
             g.shell.vw);
}

bool prepare_hint_text(Game& g, const std::string& chars) {
    Canvas& cv = *g.pf.canvas;
    // The changing lines may need any of chars at any of these sizes, so a new hint size belongs
    // in this list too.
    for (float size : {WARN_SIZE, WARN_SUB_SIZE, STOP_SIZE, ANGEL_SIZE, NUDGE_SIZE, HOW_TO_SIZE, TUT_LINE_SIZE,
                       TUT_PRACTICE_SIZE})
        if (!cv.prepare_text(chars, size, TEXT_OUTLINE)) return false;
    // The button labels never change, so each needs just its own letters at its own size.
    const std::pair<const std::string*, float> labels[] = {
        {&SCREAM_LABEL, SCREAM_LABEL_SIZE}, {&BROWN_LABEL_TOP, BROWN_LABEL_SIZE}, {&BROWN_LABEL_BOTTOM, BROWN_LABEL_SIZE},
        {&HOLDING_LABEL, HOLD_LABEL_SIZE},  {&MEGA_LABEL, HOLD_LABEL_SIZE}};
    for (const auto& [label, size] : labels)
        if (!cv.prepare_text(*label, size, TEXT_OUTLINE)) return false;
    return prepare_mum_mark_text(g) && prepare_sign_text(g);
}

void draw_tut_arrow(Game& g) {
    auto sec = g.round.sections.find(g.round.tut_sec);
    // Without slots there is nothing to point at, and the average below would divide by zero.
    if (sec == g.round.sections.end() || sec->second.empty()) return;
    Canvas& cv = *g.pf.canvas;
    Vec2 c;
    for (const Slot& s : sec->second) c += s.p;
    c = c / static_cast<float>(sec->second.size());
    Vec2 face = sec->second.front().face;
    // From store to screen by the same offset as world_off, less the shake, starting 70 units out
    // in front of the shelf.
    Vec2 sp = c + face * 70.0f + Vec2{(g.shell.vw - WORLD_W) / 2, -g.round.cam_y};
    // On a short view the upper limit could fall below the lower one, which clamp does not allow,
    // so it is raised to match.
    sp.y = std::clamp(sp.y, HUD_H + 140, std::max(HUD_H + 140, g.shell.vh - 380));
    float bob = 10.0f * std::sin(8.0f * g.shell.t);
    // The bob moves the tip between 14 and 34 units from sp towards the shelf.
    Vec2 tip = sp - face * (24.0f + bob);
    Vec2 back = tip + face * 60.0f;
    Vec2 side = Vec2{-face.y, face.x} * 22.0f;
    crude::tri(cv, tip, tip + face * 30.0f + side, tip + face * 30.0f - side, YELLOW, 4.0f, 890);
    // Starts 4 units inside the arrowhead, so no gap shows between the two.
    rod(cv, tip + face * 26.0f, back, 14.0f, YELLOW, 891);
    text(cv, {0, FIRST_HINT_Y + hint_shift(g, FIRST_HINT_Y)}, g.draw_scratch.hud_texts.hint.assign(TUT_PUSH), NUDGE_SIZE,
         YELLOW, g.shell.vw);
}
