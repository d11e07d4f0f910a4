// The button registry: rebuilt by every draw pass (the view's button() fills it), so a tap
// always finds the buttons of the frame the player saw.
#include "sim/game.h"
#include "sim/round/toddler.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"
#include "sim/shell/screen_rules.h"

namespace {
constexpr float PRESS_T = 0.15f;
}

void register_hit(Game& g, Rect r, Press p) { g.input.btns.add(r, p); }

const ButtonHit* hit_button(const InputState& input, Vec2 pos) {
    // Newest first: whatever was drawn on top takes the tap.
    for (auto it = input.btns.rbegin(); it != input.btns.rend(); ++it)
        if (it->r.contains(pos)) return &*it;
    return nullptr;
}

void press_touch(Game& g, int idx, Vec2 pos) {
    // A finger or a click puts the focus ring away.
    g.input.focus_shown = false;
    const ButtonHit* hit = hit_button(g.input, pos);
    const ScreenRules& rules = screen_rules(g.shell.screen);
    if (rules.hears_tap && !rules.hears_tap(g, hit)) return;
    if (hit) {
        if (hit->press.action == Action::Brown) g.toddler.brown_idx = idx;
        press_button(g, hit->press);
        return;
    }
    if (rules.bare_tap) rules.bare_tap(g, idx, pos);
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
