// The title and the two menu screens with a player some way in.
#include "main/game.h"

namespace {
void seasoned_player(Game& g) {
    g.rounds_played = 14;
    g.total_chaos = 186420;
    g.stickers = 2340;
    g.stars_ever = 7;
    g.streak = 3;
    g.aisle_best["zindle"] = 41200;
}
}  // namespace

void setup_title(Game& g) {
    seasoned_player(g);
    // Mid-tantrum: the last second of the three.
    g.t = 2.4f;
}

void setup_title_refused(Game& g) {
    g.t = 1.0f;
    g.activate("party");
    if (!g.notes.empty()) g.notes.back().t = 0.3f;
}

void setup_aisles(Game& g) {
    seasoned_player(g);
    g.screen = Screen::Aisles;
}

void setup_moves(Game& g) {
    seasoned_player(g);
    g.t = 0.7f;
    g.screen = Screen::Moves;
}

// The controls screen with scream moved to Q, waiting for pause's new key, the pad's ring on it.
void setup_controls(Game& g) {
    seasoned_player(g);
    g.screen = Screen::Controls;
    g.rebind("scream", Key::Q);
    g.binding = "pause";
    g.pad_used = true;
    g.pad_focus = "bind:pause";
}
