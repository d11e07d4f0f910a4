// The button registry: rebuilt by every draw pass (the view's button() fills it), so a tap
// always finds the buttons of the frame the player saw.
#include "sim/game.h"
#include "sim/round/toddler.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"

namespace {
constexpr float PRESS_T = 0.15f;
}

void register_hit(Game& g, Rect r, Press p) { g.input.btns.add(r, p); }

const ButtonHit* hit_button(const Game& g, Vec2 pos) {
    // Newest first: whatever was drawn on top takes the tap.
    for (auto it = g.input.btns.rbegin(); it != g.input.btns.rend(); ++it)
        if (it->r.contains(pos)) return &*it;
    return nullptr;
}

void press_touch(Game& g, int idx, Vec2 pos) {
    // A finger or a click puts the focus ring away.
    g.input.focus_shown = false;
    const ButtonHit* hit = hit_button(g, pos);
    // A boost offer takes the press that picks a card and swallows every other: no scream, no stick.
    if (g.shell.screen == Screen::Play && !g.powers.picking.empty() && !(hit && answers_offer(hit->press))) return;
    if (hit) {
        if (hit->press.action == Action::Brown) g.toddler.brown_idx = idx;
        press_button(g, hit->press);
        return;
    }
    if (g.shell.screen == Screen::Play && g.round.end_t <= 0.0f && g.input.joy_idx < 0) {
        g.input.joy_idx = idx;
        g.input.joy_o = g.input.joy_p = pos;
    }
}

void press_button(Game& g, Press p) {
    write_button_id(g.input.btn_down, p);
    g.input.btn_t = PRESS_T;
    activate(g, p);
}

void release_touch(Game& g, int idx) {
    if (idx == g.input.joy_idx) {
        g.input.joy_idx = -1;
    } else if (idx == g.toddler.brown_idx) {
        g.toddler.brown_idx = -1;
        brown_let_go(g);
    }
}
