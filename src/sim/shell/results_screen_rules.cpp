// The results: outside a party the scream and Enter start the next round straight away, but only
// once they have been seen a moment, so a scream at the checkout does not skip them.
#include "content/scoring.h"
#include "sim/game.h"
#include "sim/round/round.h"
#include "sim/shell/screen_rules.h"

namespace {
void results_update(Game& g, float dt) {
    g.shell.results_age += dt;
    g.input.leave_t = 0.0f;
}

void restart(Game& g) {
    if (g.modes.party.empty() && g.shell.results_age >= RESULTS_KEY_WAIT) start_round(g);
}

void results_enter(Game& g, bool) {
    if (focused(g))
        press_focus(g);
    else
        restart(g);
}
}  // namespace

constinit const ScreenRules RESULTS_RULES{.screen = Screen::Results,
                                          .update = results_update,
                                          .back = return_to_title,
                                          .scream = restart,
                                          .enter = results_enter};
