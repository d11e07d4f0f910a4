// The party's first screen, reached from the title: how many toddlers play.
#include <string>

#include "content/palette.h"
#include "crude/art.h"
#include "crude/kit.h"
#include "main/game.h"
#include "platform/canvas.h"

// Paints the whole screen and registers its buttons in the same pass, with the choice carried in
// the id: party_2 to party_4 for the number of players, back to leave.
void Game::draw_party_setup() {
    if (!pf.canvas) return;
    Canvas& cv = *pf.canvas;
    cv.rect({0, 0, vw, vh}, BG);
    const std::string title = "PARTY!";
    // Measured at the same size it is drawn at, 110, or the title would sit off centre.
    wobbly_word(title, (vw - cv.measure(title, 110)) * 0.5f, 190, 110, YELLOW, 31);
    cv.text_wrapped("Pass the phone. Everyone plays the same store with the same twist, one go each. Highest chaos wins.",
                    {60, 280}, vw - 120, 34, WHITE, TextAlign::Centre, 5, INK);
    crude::text(cv, {0, 480}, "How many toddlers?", 40, ACCENT, vw);
    for (int n = 2; n <= 4; ++n) {
        // Rows are 130 apart and 110 tall: 2 players at 530, 3 at 660, 4 at 790.
        const float y = 530 + 130 * static_cast<float>(n - 2);
        button({90, y, vw - 180, 110}, std::to_string(n) + " PLAYERS", "party_" + std::to_string(n), n == 2, 54);
    }
    cv.text_wrapped("No perks in a party, so it's fair. Stickers still count.", {60, 960}, vw - 120, 28, GREY,
                    TextAlign::Centre, 5, INK);
    button({48, vh - 130, vw - 96, 80}, "BACK", "back", false, 36);
}
