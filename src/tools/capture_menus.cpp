// The title and the two menu screens with a player some way in.
#include "sim/game.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"
#include "sim/shell/shell.h"

namespace {
void seasoned_player(ProgressState& progress) {
    progress.rounds_played = 14;
    progress.total_chaos = 186420;
    progress.stickers = 2340;
    progress.stars_ever = 7;
    progress.streak = 3;
    progress.aisle_best["zindle"] = 41200;
}
}  // namespace

void setup_title(Game& g) {
    seasoned_player(g.progress);
    // Mid-tantrum: the last second of the three.
    g.shell.t = 2.4f;
}

// What a first visit shows: a new player's title at its first frame. The web page shows this picture,
// tappable, while the game itself is still on its way.
void setup_first_title(Game& g) { g.shell.t = 0.0f; }

void setup_title_refused(Game& g) {
    g.shell.t = 1.0f;
    g.progress.streak = 3;
    activate(g, Action::Party);
    if (!g.shell.notes.empty()) g.shell.notes.back().t = 0.3f;
}

void setup_aisles(Game& g) {
    seasoned_player(g.progress);
    show_screen(g.shell, Screen::Aisles);
}

void setup_moves(Game& g) {
    seasoned_player(g.progress);
    g.shell.t = 0.7f;
    show_screen(g.shell, Screen::Moves);
}

// The controls screen with scream moved to Q, waiting for pause's new key, the pad's ring on it.
void setup_controls(Game& g) {
    seasoned_player(g.progress);
    show_screen(g.shell, Screen::Controls);
    rebind(g, Control::Scream, Key::Q);
    g.input.binding = Control::Pause;
    g.input.focus_shown = true;
    g.input.focus = "bind:pause";
}
