// A gamepad. In play the left stick or d-pad moves, south screams, east held is Code Brown and
// start pauses. Everywhere else the d-pad walks the focus ring (focus_ring.cpp, shared with the
// keys), south presses the focused button and east goes back (on the title, east asks first, as Esc does).
#include "sim/game.h"
#include "sim/round/toddler.h"
#include "sim/shell/input.h"
#include "sim/shell/screen_rules.h"

namespace {
bool is_dpad(PadButton b) {
    return b == PadButton::Up || b == PadButton::Down || b == PadButton::Left || b == PadButton::Right;
}
unsigned bit_of(PadButton b) { return 1u << static_cast<unsigned>(b); }
Vec2 dir_of(PadButton b) {
    switch (b) {
        case PadButton::Up: return {0, -1};
        case PadButton::Down: return {0, 1};
        case PadButton::Left: return {-1, 0};
        case PadButton::Right: return {1, 0};
        default: return {};
    }
}
}  // namespace

bool pad_steers(const Game& g) { return screen_rules(g.shell.screen).steers && g.powers.picking.empty(); }

void press_pad(Game& g, PadButton b) {
    g.input.focus_shown = true;
    if (is_dpad(b)) {
        g.input.pad_dpad |= bit_of(b);
        if (pad_steers(g)) return;
        // Not steering in play is a boost offer; the pause card over one walks its own buttons.
        if (screen_rules(g.shell.screen).steers)
            step_offer_focus(g, b == PadButton::Up || b == PadButton::Left ? -1 : 1);
        else
            move_focus(g, dir_of(b));
        return;
    }
    switch (b) {
        case PadButton::South:
            if (pad_steers(g))
                do_scream(g);
            else
                press_focus(g);
            break;
        case PadButton::East:
            if (pad_steers(g))
                brown_press(g);
            else if (!screen_rules(g.shell.screen).steers)
                screen_rules(g.shell.screen).escape(g);  // a boost card is answered, not backed out of
            break;
        case PadButton::Start:
            if (screen_rules(g.shell.screen).pauses)
                back(g);
            else
                press_key(g, Key::Enter);
            break;
        default: break;
    }
}

void release_pad(Game& g, PadButton b) {
    if (is_dpad(b)) g.input.pad_dpad &= ~bit_of(b);
    if (b == PadButton::East) brown_let_go(g);
}

Vec2 pad_vector(const InputState& input) {
    Vec2 d;
    for (PadButton b : {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right})
        if (input.pad_dpad & bit_of(b)) d = d + dir_of(b);
    if (d.x != 0.0f || d.y != 0.0f) return d.unit();
    return input.pad_stick;
}
