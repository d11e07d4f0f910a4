// Refused title buttons: a low click and a message that floats up over the menu and fades
// (menus/refused_notes.cpp draws it).
#include <algorithm>

#include "content/palette.h"
#include "sim/game.h"
#include "sim/shell/actions.h"
#include "sim/shell/sound.h"

namespace {
constexpr float NOTE_LIFE = 1.0f;
constexpr int NOTE_SIZE = 40;
// Only the newest few matter; a player hammering a refused button gets no wall of text.
constexpr std::size_t MAX_NOTES = 3;
}  // namespace

void refuse(Game& g, const std::string& msg) {
    play(g, Sound::Blip, 0.6f);
    Pop n;
    n.p = {g.shell.vw * 0.5f, g.shell.vh * 0.5f};
    n.s = msg;
    n.base = msg;
    n.col = PINK;
    n.size = NOTE_SIZE;
    n.life = NOTE_LIFE;
    g.shell.notes.push_back(std::move(n));
    if (g.shell.notes.size() > MAX_NOTES) g.shell.notes.erase(g.shell.notes.begin());
}

void age_notes(ShellState& shell, float dt) {
    for (Pop& n : shell.notes) n.t += dt;
    std::erase_if(shell.notes, [](const Pop& n) { return n.t >= n.life; });
}
