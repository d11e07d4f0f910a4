// A round's own screens: the card before it, the round in play and the pause.
#include <string_view>

#include "sim/game.h"
#include "sim/round/round.h"
#include "sim/round/toddler.h"
#include "sim/shell/actions.h"
#include "sim/shell/screen_rules.h"

namespace {
void go(Game& g) { activate(g, Action::Go); }

void intro_enter(Game& g, bool) {
    if (focused(g))
        press_focus(g);
    else
        go(g);
}

void play_update(Game& g, float dt) {
    rest_clocks(g, dt);
    update_play(g, dt);
}

// The end countdown cannot be paused: the round is already decided, and it still finishes.
void pause_round(Game& g) {
    if (g.round.end_t <= 0.0f) {
        g.shell.screen = Screen::Paused;
        g.input.joy_idx = -1;
    }
}

// While a boost offer is up, the keys answer it and nothing else.
bool offer_takes_key(Game& g, Key k) {
    if (g.powers.picking.empty()) return false;
    press_key_on_offer(g, k);
    return true;
}

// A boost offer takes the press that picks a card and swallows every other: no scream, no stick.
bool offer_hears_tap(const Game& g, const ButtonHit* hit) {
    return g.powers.picking.empty() || (hit && answers_offer(hit->press));
}

// A touch on no button is the stick, while the round runs and no other finger has it.
void take_stick(Game& g, int idx, Vec2 pos) {
    if (g.round.end_t <= 0.0f && g.input.joy_idx < 0) {
        g.input.joy_idx = idx;
        g.input.joy_o = g.input.joy_p = pos;
    }
}

void resume(Game& g) { g.shell.screen = Screen::Play; }

void paused_enter(Game& g, bool) {
    if (focused(g))
        press_focus(g);
    else
        resume(g);
}
}  // namespace

constinit const ScreenRules INTRO_RULES{
    .screen = Screen::Intro, .back = return_to_title, .scream = go, .enter = intro_enter};
constinit const ScreenRules PLAY_RULES{.screen = Screen::Play,
                                       .update = play_update,
                                       .back = pause_round,
                                       .hidden = pause_round,
                                       .steers = true,
                                       .pauses = true,
                                       .takes_key = offer_takes_key,
                                       .scream = do_scream,
                                       .enter = nullptr,
                                       .hears_tap = offer_hears_tap,
                                       .bare_tap = take_stick};
constinit const ScreenRules PAUSED_RULES{
    .screen = Screen::Paused, .back = resume, .pauses = true, .enter = paused_enter};
