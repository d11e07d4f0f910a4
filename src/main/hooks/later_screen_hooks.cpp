// Screens of later releases: a heading, a word from the staff and the way on, until each lands.
#include <string>

#include "crude/kit.h"
#include "main/game.h"
#include "platform/canvas.h"

namespace {
// Builds a full-screen notice from a heading, a line of text and a list of exits, each of which
// becomes a button registered under its id.
struct Exit {
    std::string label;
    const char* id;
};

void closed_screen(Game& g, const char* head, const char* line, std::initializer_list<Exit> exits) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.vw, g.vh}, BG);
    g.wobbly_word(head, 48, 200, 96, YELLOW, 9);
    cv.text_wrapped(line, {48, 300}, g.vw - 96, 34, WHITE, TextAlign::Left, 5, INK);
    float y = g.vh - 150;
    bool first = true;
    // Walked from the last exit back while y climbs by 100, so the last one listed sits lowest and
    // largest, with 20 clear between buttons.
    for (auto it = std::rbegin(exits); it != std::rend(exits); ++it) {
        g.button({48, y, g.vw - 96, first ? 100.0f : 80.0f}, it->label, it->id, first, first ? 50.0f : 34.0f);
        y -= 100;
        first = false;
    }
}
}  // namespace

void Game::draw_board() {
    closed_screen(*this, "BOARD", "The scoreboard is still being laminated. Nobody knows how to work the machine.",
                  {{"BACK", "board_back"}});
}
