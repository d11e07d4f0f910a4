// The leaderboard goes back where it was opened from; a ghost run being watched stops.
#include "sim/game.h"
#include "sim/online/online.h"
#include "sim/shell/screen_rules.h"

namespace {
void leave_board(Game& g) { g.shell.screen = g.online.lb_back; }
void watch_update(Game& g, float dt) {
    rest_clocks(g, dt);
    update_ghost(g);
}
void stop_watching(Game& g) { stop_ghost(g, ""); }
}  // namespace

constinit const ScreenRules BOARD_RULES{.screen = Screen::Board, .back = leave_board};
constinit const ScreenRules GHOST_RULES{.screen = Screen::Ghost, .update = watch_update, .back = stop_watching};
