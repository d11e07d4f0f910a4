// The pause card over the stopped round.
#include "content/palette.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

void draw_pause(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect(whole_screen(g), Color{0, 0, 0, 0.6f});
    const float y = g.shell.vh * 0.36f;
    wobbly_word(g, "PAUSED", 120, y, 120, WHITE, 3);
    crude::text(cv, {0, y + 60}, "(nap time?)", 34, ACCENT, g.shell.vw);
    button(g, {80, g.shell.vh * 0.5f, g.shell.vw - 160, 100}, "RESUME", Action::Resume, true, 52);
    button(g, {80, g.shell.vh * 0.5f + 130, g.shell.vw - 160, 88}, "QUIT TO TITLE", Action::Quit, false, 36);
    // What the round just stamped stays in sight while it waits.
    draw_stamp(g, true);
}

namespace {
// The stopped round under its HUD, still, and the card over both.
void draw_paused(Game& g) {
    draw_world(g);
    fill_beyond(g, true);
    draw_hud(g, false);
    draw_pause(g);
}
}  // namespace

constinit const ScreenDraw PAUSED_DRAW{.screen = Screen::Paused, .draw = draw_paused};
