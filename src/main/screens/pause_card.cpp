// The pause card over the stopped round.
#include "content/palette.h"
#include "crude/kit.h"
#include "main/game.h"
#include "platform/canvas.h"

// Dims the whole view with black at 0.6 opacity, then puts the title and two buttons on top;
// activate() turns their ids into play or the title screen.
void Game::draw_pause() {
    if (!pf.canvas) return;
    Canvas& cv = *pf.canvas;
    cv.rect({0, 0, vw, vh}, Color{0, 0, 0, 0.6f});
    const float y = vh * 0.36f;
    wobbly_word("PAUSED", 120, y, 120, WHITE, 3);
    crude::text(cv, {0, y + 60}, "(nap time?)", 34, ACCENT, vw);
    button({80, vh * 0.5f, vw - 160, 100}, "RESUME", "resume", true, 52);
    button({80, vh * 0.5f + 130, vw - 160, 80}, "QUIT TO TITLE", "quit", false, 36);
}
