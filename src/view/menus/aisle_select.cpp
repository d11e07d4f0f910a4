// The aisle select screen: one card per aisle with its picture, lock state and the best so far.
#include <algorithm>
#include <string>

#include "base/commas.h"
#include "view/crude/art.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "sim/round/round.h"
#include "sim/shell/input.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

namespace {
constexpr float MARGIN = 48.0f;
constexpr float CARD_GAP = 14.0f;
constexpr float CARDS_TOP = 240.0f;

// A little square of the aisle: its floor tiles, a shelf, and its signature item on top.
void aisle_picture(Canvas& cv, const AisleDef& a, Rect p, bool locked, int salt) {
    const int n = 4;
    // The same tile size serves both directions, so p has to be square for the floor to fill it.
    // The parity of i + j alternates the two floor colours like a chessboard.
    const float tile = p.w / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) cv.rect({p.x + i * tile, p.y + j * tile, tile, tile}, a.floor[(i + j) % 2]);
    // The shelf's measurements are for a picture 120 wide. At 60 wide s is 0.5, and the 14 inset
    // becomes 7.
    const float s = p.w / 120.0f;
    const Rect body{p.x + 14 * s, p.y + 62 * s, p.w - 28 * s, 44 * s};
    crude::box(cv, body, a.shelf[0], 3, salt);
    crude::box(cv, {body.x - 4 * s, body.y - 6 * s, body.w + 8 * s, 12 * s}, a.shelf[1], 3, salt + 1);
    crude::box(cv, {body.x + 6 * s, body.y + 20 * s, body.w - 12 * s, 8 * s}, a.shelf[1], 2, salt + 2);
    {
        // The inner block ends this frame before the border is drawn, so the scaling touches only
        // the item. Its origin lies 16 scaled units above the top board.
        CanvasFrame f(cv, {p.x + p.w / 2, body.y - 6 * s - 16 * s}, 0.0f, 1.5f * s, 1.5f * s);
        crude::item(cv, a.top, salt + 3);
    }
    // The fill is fully transparent, which leaves the picture visible and adds just the rough edge
    // around it.
    crude::box(cv, p, Color{0, 0, 0, 0}, 3, salt + 4);
    if (locked) {
        cv.rect(p, crude::at(INK, 0.72f));
        cv.text("?", {p.x + p.w / 2, p.y + p.h * 0.78f}, p.h * 0.8f, GREY, TextAlign::Centre, 8, INK);
    }
}
}  // namespace

// Cards are drawn and their tap targets registered in one pass, so both come from the same layout.
// Without a canvas nothing is drawn and no target is registered.
void draw_aisles(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);

    wobbly_word(g, "PICK AN", MARGIN, 110, 84, WHITE, 1);
    wobbly_word(g, "AISLE", MARGIN, 200, 96, YELLOW, 3);
    std::string se = std::to_string(g.progress.stars_ever);
    // The total is right-aligned, so its measured width is needed to keep the star just left of it
    // however many digits it has.
    float nw = cv.measure(se, 56);
    cv.text(se, {g.shell.vw - MARGIN, 132}, 56, YELLOW, TextAlign::Right, 7, INK);
    crude::star(cv, {g.shell.vw - MARGIN - nw - 30, 112}, 22, YELLOW, 780);
    cv.text("stars earned, ever", {g.shell.vw - MARGIN, 170}, 24, GREY, TextAlign::Right, 5, INK);

    // The 390 is the 240 above the cards plus the 150 kept for BACK. A view 1190 high leaves 800,
    // so four slots of 200 and cards of 186. The 4 is fixed and has to follow the number of
    // aisles.
    const float ch = std::min(200.0f, (g.shell.vh - 390) / 4 - CARD_GAP);
    float y = CARDS_TOP;
    int k = 0;
    for (const AisleDef& a : aisles()) {
        const std::string id(a.id);
        // The card's position is cast straight to Aisle, so aisles() must list its rows in the
        // enum's order.
        const Press hit = aisle_press(static_cast<Aisle>(k));
        const bool open = aisle_open(g.progress, a);
        const Rect r{MARGIN, y, g.shell.vw - 2 * MARGIN, ch};
        // A pressed card is drawn smaller, while the target registered below keeps the full r, so
        // it does not shrink under the finger.
        const Rect rr = g.input.btn_down == button_id(hit) ? r.grown(-5) : r;
        // Each card has ten salts to itself and uses eight: three for its own boxes and five in
        // aisle_picture.
        const int salt = 790 + 10 * k;

        crude::box(cv, {rr.x, rr.y + 8, rr.w, rr.h}, INK, 0, salt);
        // The ring for the current aisle is a larger solid box, so it has to be drawn before the
        // panel that covers its middle.
        if (aisle_named(id) == g.round.aisle) crude::box(cv, rr.grown(6), YELLOW, 0, salt + 1);
        crude::box(cv, rr, aisle_named(id) == g.round.aisle ? crude::mix(PANEL, 0.3f, ACCENT) : PANEL, 4, salt + 2);

        const float pad = std::max(10.0f, ch * 0.08f);
        const float ps = rr.h - 2 * pad;
        aisle_picture(cv, a, {rr.x + pad, rr.y + pad, ps, ps}, !open, salt + 3);

        const float tx = rr.x + 2 * pad + ps + 6;
        const float tw = rr.x + rr.w - pad - tx;
        const float name_size = std::min(42.0f, ch * 0.24f);
        const float small = std::min(26.0f, ch * 0.15f);
        cv.text(std::string(a.name), {tx, rr.y + pad + name_size * 0.85f}, name_size, open ? YELLOW : GREY,
                TextAlign::Left, 6, INK);
        cv.text_wrapped(std::string(a.tag), {tx, rr.y + pad + name_size * 0.85f + small * 1.3f}, tw, small,
                        open ? WHITE : GREY, TextAlign::Left, 4, INK, 1.15f);

        std::string foot;
        Color fc = GREY;
        auto best_it = g.progress.aisle_best.find(id);
        // The lock is tested first, so a locked aisle shows the stars it lacks even if a best
        // score is stored. Needing 12 with 7 earned gives "5 more stars".
        if (!open) {
            foot = "LOCKED: " + std::to_string(a.stars - g.progress.stars_ever) + " more stars";
            fc = PINK;
        } else if (best_it != g.progress.aisle_best.end()) {
            foot = "best " + commas(best_it->second);
            fc = WHITE;
        } else {
            foot = "never played. it's fine. probably.";
        }
        cv.text(foot, {tx, rr.y + rr.h - pad}, small, fc, TextAlign::Left, 4, INK);

        // Locked cards register their press just as open ones do.
        register_hit(g, r, hit);
        y += ch + CARD_GAP;
        ++k;
    }

    button(g, {MARGIN, g.shell.vh - 150, g.shell.vw - 2 * MARGIN, 100}, "BACK", Action::Back, false, 50);
}

// constinit makes the compiler reject this entry unless it is initialised statically, so it is
// ready before any dynamic initialiser runs.
constinit const ScreenDraw AISLES_DRAW{.screen = Screen::Aisles, .draw = draw_aisles};
