// The title: the scream and Enter start a round, and back from the keys asks before it leaves.
#include <algorithm>

#include "sim/game.h"
#include "sim/round/round.h"
#include "sim/shell/screen_rules.h"
#include "ports/device.h"

namespace {
// How long the title waits for a second back before it forgets the first.
constexpr float LEAVE_ASK_T = 2.0f;

void title_update(Game& g, float dt) {
    g.shell.results_age = 0.0f;
    g.input.leave_t = std::max(g.input.leave_t - dt, 0.0f);
}

void leave_game(Game& g) {
    if (g.pf.device) g.pf.device->request_quit();
    g.shell.quit_requested = true;
}

void back_from_title_keys(Game& g) {
    if (g.input.leave_t > 0.0f) {
        back(g);
    } else {
        g.input.leave_t = LEAVE_ASK_T;
    }
}

// Enter takes the focused button, but before the ring has shown (by a key before this one, or the
// pad) it starts a round at once. Before a screen's first frame there is no ring yet: Enter keeps
// its own meaning there.
void title_enter(Game& g, bool ring_was_shown) {
    if (ring_was_shown && focused(g))
        press_focus(g);
    else
        start_round(g);
}
}  // namespace

constinit const ScreenRules TITLE_RULES{.screen = Screen::Title,
                                        .update = title_update,
                                        .back = leave_game,
                                        .escape = back_from_title_keys,
                                        .scream = start_round,
                                        .enter = title_enter};
