// Refused title buttons: a low click and a message that floats up over the menu and fades
// (menus/refused_notes.cpp draws it).
#include <algorithm>

#include "content/palette.h"
#include "main/game.h"

namespace {
constexpr float NOTE_LIFE = 1.0f;
constexpr int NOTE_SIZE = 40;
// Only the newest few matter; a player hammering a refused button gets no wall of text.
constexpr std::size_t MAX_NOTES = 3;
}  // namespace

void Game::refuse(const std::string& msg) {
    play("blip", 0.6f);
    Pop n;
    n.p = {vw * 0.5f, vh * 0.5f};
    n.s = msg;
    n.base = msg;
    n.col = PINK;
    n.size = NOTE_SIZE;
    n.life = NOTE_LIFE;
    notes.push_back(std::move(n));
    if (notes.size() > MAX_NOTES) notes.erase(notes.begin());
}

void Game::age_notes(float dt) {
    for (Pop& n : notes) n.t += dt;
    std::erase_if(notes, [](const Pop& n) { return n.t >= n.life; });
}
