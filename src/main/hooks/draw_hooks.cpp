// Until the drawing kit and screens land.
#include "content/palette.h"
#include "main/game.h"
#include "platform/canvas.h"

void Game::draw_title() {}
void Game::draw_world() {}
void Game::draw_hud(bool) {}
void Game::draw_button(Rect r, const std::string& label, bool primary, float size, bool pressed) {
    if (!pf.canvas) return;
    if (pressed) r = {r.x + 5, r.y + 5, r.w - 10, r.h - 10};
    pf.canvas->rect(r, primary ? ACCENT : PANEL);
    pf.canvas->text(label, {r.x + r.w * 0.5f, r.y + r.h * 0.5f + size * 0.35f}, size, WHITE, TextAlign::Centre, 6, INK);
}
void Game::draw_aisles() {}
void Game::draw_moves() {}
void Game::draw_notes() {}
float Game::wobbly_word(const std::string& word, float x, float y, float size, Color col, int) {
    if (!pf.canvas) return x;
    pf.canvas->text(word, {x, y}, size, col, TextAlign::Left, 14, INK);
    return x + pf.canvas->measure(word, size);
}
