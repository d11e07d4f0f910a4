// The party's first screen, reached from the title: how many toddlers play.
#include <string>

#include "content/palette.h"
#include "view/crude/art.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

// Draws the player-count step of a party: a heading, the rules, one button for each group size
// from two to four, and BACK. Buttons register their press rectangles as they are drawn, so with
// no canvas the early return leaves this screen without buttons too.
void draw_party_setup(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    const std::string title = "PARTY!";
    wobbly_word(g, title, (g.shell.vw - cv.measure(title, 110)) * 0.5f, 190, 110, YELLOW, 31);
    cv.text_wrapped(
        "Pass the phone. Everyone plays the same store with the same twist, one go each. Highest chaos wins.",
        {60, 280}, g.shell.vw - 120, 34, WHITE, TextAlign::Centre, 5, INK);
    crude::text(cv, {0, 480}, "How many toddlers?", 40, ACCENT, g.shell.vw);
    for (int n = 2; n <= 4; ++n) {
        // Tops fall at 530, 660 and 790. Each button is 110 high, which leaves 20 between them and
        // ends the column at 900, above the note at 960.
        const float y = 530 + 130 * static_cast<float>(n - 2);
        button(g, {90, y, g.shell.vw - 180, 110}, std::to_string(n) + " PLAYERS", party_press(n), n == 2,
               54);
    }
    cv.text_wrapped("No perks in a party, so it's fair. Stickers still count.", {60, 960}, g.shell.vw - 120, 28, GREY,
                    TextAlign::Centre, 5, INK);
    button(g, {48, g.shell.vh - 130, g.shell.vw - 96, 88}, "BACK", Action::Back, false, 36);
}

constinit const ScreenDraw PARTY_SETUP_DRAW{.screen = Screen::PartySetup, .draw = draw_party_setup};
