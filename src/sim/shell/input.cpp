// Input events and lifecycle notifications, handed to what the screen in view does with them
// (its rules: *_screen_rules.cpp).
#include <string>

#include "sim/game.h"
#include "sim/progress/party.h"
#include "sim/progress/progress.h"
#include "sim/progress/trip.h"
#include "sim/round/toddler.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"
#include "sim/shell/screen_rules.h"
#include "ports/device.h"
#include "sim/record/replay_recorder.h"

void Game::on_input(const InputEvent& event) {
    // A negative zero is the same place as zero: taken one way, it is recorded one way.
    InputEvent ev = event;
    ev.pos = {ev.pos.x + 0.0f, ev.pos.y + 0.0f};
    if (shell.recorder) shell.recorder->input(*this, ev);
    using K = InputEvent::Kind;
    switch (ev.kind) {
        case K::TouchDown:
            // The mouse comes as touch 0, fingers from 1 on: a click is the keyboard player's hand.
            input.hands = ev.index == 0 ? Hands::Keys : Hands::Touch;
            // A negative index would alias the "no touch" marker.
            if (ev.index >= 0) press_touch(*this, ev.index, ev.pos);
            break;
        case K::TouchUp:
            if (ev.index >= 0) release_touch(*this, ev.index);
            break;
        case K::TouchMove:
            if (ev.index >= 0) drag_touch(*this, ev.index, ev.pos);
            break;
        case K::KeyUp:
            if (ev.key == Key::Shift) input.shift_held = false;
            if (ev.key == bound(this->input, Control::Brown)) brown_let_go(*this);
            break;
        case K::KeyDown:
            input.hands = Hands::Keys;
            if (ev.key == Key::Shift) input.shift_held = true;
            if (!ev.repeat) press_key(*this, ev.key);
            break;
        case K::PadDown:
            input.hands = Hands::Pad;
            press_pad(*this, ev.pad);
            break;
        case K::PadUp: release_pad(*this, ev.pad); break;
        case K::PadStick:
            // The stick coming back to rest is no sign of whose hands are on it.
            if (ev.pos.x != 0.0f || ev.pos.y != 0.0f) input.hands = Hands::Pad;
            input.pad_stick = ev.pos;
            break;
    }
}

void press_key(Game& g, Key k) {
    // The controls screen is waiting for a key: this one is it, unless it is Escape.
    if (g.input.binding) {
        if (k != Key::Escape && rebind(g, *g.input.binding, k)) save_game(g);
        g.input.binding.reset();
        return;
    }
    const ScreenRules& rules = screen_rules(g.shell.screen);
    if (rules.takes_key && rules.takes_key(g, k)) return;
    const bool ring_was_shown = g.input.focus_shown;
    // Off the play screen the keys walk the focus ring, as the pad does.
    if (!rules.steers) {
        g.input.focus_shown = true;
        if (focus_key(g, k)) return;
    }
    const std::optional<Control> control = control_of(g.input, k);
    if (control == Control::Scream) {
        if (rules.scream) rules.scream(g);
    } else if (control == Control::Brown) {
        brown_press(g);
    } else if (control == Control::Pause) {
        if (rules.pauses) back(g);
    }
    switch (k) {
        case Key::Enter:
            if (rules.enter) rules.enter(g, ring_was_shown);
            break;
        case Key::Escape: rules.escape(g); break;
        default: break;
    }
}

void press_key_on_offer(Game& g, Key k) {
    // 1, 2 and 3 take their card straight away.
    if (const char c = key_char(k); c >= '1' && c <= '9') {
        const auto n = static_cast<std::size_t>(c - '1');
        if (n < g.powers.picking.size()) press_button(g, boost_press(g.powers.picking[n]));
        return;
    }
    const std::optional<Control> control = control_of(g.input, k);
    if (k == Key::Up || k == Key::Left || control == Control::Up || control == Control::Left) {
        step_offer_focus(g, -1);
    } else if (k == Key::Down || k == Key::Right || control == Control::Down || control == Control::Right) {
        step_offer_focus(g, 1);
    } else if (k == Key::Tab) {
        step_offer_focus(g, g.input.shift_held ? -1 : 1);
    } else if (k == Key::Enter) {
        press_focus(g);
    } else if (k == Key::Escape || control == Control::Pause) {
        back(g);
    }
    // Anything else, the scream's key first of all, is not heard by the round under the card.
}

bool answers_offer(Press p) { return p.action == Action::Boost || p.action == Action::Pause; }

void Game::on_lifecycle(Lifecycle kind) {
    if (shell.recorder) shell.recorder->lifecycle(kind);
    switch (kind) {
        case Lifecycle::Back: back(*this); break;
        case Lifecycle::FocusLost:
        case Lifecycle::Pause:
            // Its key comes up where the game cannot hear it.
            input.shift_held = false;
            if (const auto hide = screen_rules(shell.screen).hidden) hide(*this);
            break;
        case Lifecycle::Quit:
            if (pf.device) pf.device->request_quit();
            shell.quit_requested = true;
            break;
    }
}

void back(Game& g) {
    if (const auto leave = screen_rules(g.shell.screen).back) leave(g);
}

void return_to_title(Game& g) {
    leave_party(g);
    g.modes.daily = false;
    clear_trip(g);
    g.shell.screen = Screen::Title;
}
