// The draw pass the platform calls after each frame update: the screen in view, drawn through
// the canvas. Of the game's state it changes only what drawing owns: it takes its turns at the
// shared generator, registers the buttons the next taps land on, and counts the frames drawn, by
// which the item atlas is painted (at the second) and handed over.
#include <iterator>

#include "view/crude/kit.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "content/palette.h"
#include "view/draw.h"
#include "view/screen_draws.h"
#include "ports/canvas.h"

Rect whole_screen(const Game& g) {
    const ViewBeyond& b = g.pf.beyond;
    return {-b.left, -b.top, g.shell.vw + b.left + b.right, g.shell.vh + b.top + b.bottom};
}

void fill_beyond(Game& g, bool band) {
    const ViewBeyond& b = g.pf.beyond;
    if (!b.any() || !g.pf.canvas) return;
    const Rect all = whole_screen(g);
    if (band) {
        g.pf.canvas->rect({all.x, all.y, all.w, b.top + 1.0f}, BG);
    } else {
        g.pf.canvas->rect(all, BG);
    }
}

namespace {
// In the order of the Screen enum; each entry lives in its screen's own file.
constexpr const ScreenDraw* SCREEN_DRAWS[] = {
    &TITLE_DRAW,    &AISLES_DRAW,      &INTRO_DRAW,      &PLAY_DRAW,      &PAUSED_DRAW, &RESULTS_DRAW,
    &SHOP_DRAW,     &SETTINGS_DRAW,    &BOARD_DRAW,      &GHOST_DRAW,     &BADGES_DRAW, &TRIP_NEXT_DRAW,
    &TRIP_END_DRAW, &PARTY_SETUP_DRAW, &PARTY_NEXT_DRAW, &PARTY_END_DRAW, &MOVES_DRAW,  &CONTROLS_DRAW,
};
static_assert(std::size(SCREEN_DRAWS) == SCREEN_NAMES.names.size());
// A screen past the table's end draws nothing.
constexpr ScreenDraw NO_DRAW{.screen = static_cast<Screen>(std::size(SCREEN_DRAWS)), .draw = [](Game&) {}};
}  // namespace

const ScreenDraw& screen_draw(Screen s) {
    const auto i = static_cast<std::size_t>(s);
    return i < std::size(SCREEN_DRAWS) ? *SCREEN_DRAWS[i] : NO_DRAW;
}

void Game::draw() {
    input.btns.clear();
    fill_beyond(*this, false);
    input.btns_screen = shell.screen;
    const ScreenDraw& screen = screen_draw(shell.screen);
    screen.draw(*this);
    draw_focus(*this);
    draw_scratch.overlay_plan.valid = false;
    // Between rounds the frames have time to spare for the glyphs the next round will want; the
    // first frame goes to the screen as soon as it can.
    if (screen.spares_frames && shell.frames_drawn > 0) prepare_round_text(*this);
    atlas_frame_done(*this);
    ++shell.frames_drawn;
    if (!settings.calm_on) crude::boil_ahead();
}
