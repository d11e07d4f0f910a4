// A top row's run played back: the ghost round as it was, under a band that says whose it is.
#include "content/palette.h"
#include "main/game.h"
#include "main/online/ghost_boil.h"
#include "replay/replay_feed.h"
#include "platform/canvas.h"

void Game::draw_ghost_round() {
    if (ghost) with_ghost_boil(*this, [&] { ghost->game().draw(); });
}

void Game::draw_ghost() {
    if (!pf.canvas) return;
    Canvas& cv = *pf.canvas;
    draw_ghost_round();
    const float band = 150;
    cv.rect({0, vh - band, vw, band}, PANEL);
    cv.text("GHOST RUN  \u00b7  " + ghost_name, {vw * 0.5f, vh - band + 44}, 32, YELLOW, TextAlign::Centre, 5, INK);
    button({48, vh - band + 62, vw - 96, 76}, "STOP WATCHING", "ghost_stop", false, 34);
}
