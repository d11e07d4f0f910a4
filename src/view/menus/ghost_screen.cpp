// A top row's run played back: the ghost round as it was, under a band that says whose it is.
#include "content/palette.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "sim/online/ghost_boil.h"
#include "sim/online/online.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

void draw_ghost_round(Game& g) {
    if (Game* ghost = ghost_game(g.online)) with_ghost_boil(g, [&] { ghost->draw(); });
}

void draw_ghost(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    draw_ghost_round(g);
    const float band = 150;
    cv.rect({0, g.shell.vh - band, g.shell.vw, band}, PANEL);
    cv.text("GHOST RUN  \u00b7  " + g.online.ghost_name, {g.shell.vw * 0.5f, g.shell.vh - band + 44}, 32, YELLOW,
            TextAlign::Centre, 5, INK);
    button(g, {48, g.shell.vh - band + 62, g.shell.vw - 96, 76}, "STOP WATCHING", Action::GhostStop, false, 34);
}

constinit const ScreenDraw GHOST_DRAW{.screen = Screen::Ghost, .draw = draw_ghost};
