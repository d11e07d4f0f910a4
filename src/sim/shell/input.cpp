// Input events, lifecycle notifications and what "back" means on each screen.
#include <set>
#include <string>

#include "content/scoring.h"
#include "sim/game.h"
#include "sim/online/online.h"
#include "sim/progress/party.h"
#include "sim/progress/progress.h"
#include "sim/progress/trip.h"
#include "sim/round/round.h"
#include "sim/round/toddler.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"
#include "ports/device.h"
#include "sim/record/replay_recorder.h"

namespace {
// How long the title waits for a second back before it forgets the first.
constexpr float LEAVE_ASK_T = 2.0f;
// Screens whose back leads home to the title.
const std::set<Screen> MENU_SCREENS = {Screen::Moves,    Screen::Results,    Screen::Intro,     Screen::Shop,
                                       Screen::Aisles,   Screen::TripNext,   Screen::TripEnd,   Screen::Badges,
                                       Screen::Settings, Screen::PartySetup, Screen::PartyNext, Screen::PartyEnd};
}  // namespace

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
            if (ev.key == bound(*this, "brown")) brown_let_go(*this);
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
    if (!g.input.binding.empty()) {
        if (k != Key::Escape && rebind(g, g.input.binding, k)) save_game(g);
        g.input.binding.clear();
        return;
    }
    if (g.shell.screen == Screen::Play && !g.powers.picking.empty()) {
        press_key_on_offer(g, k);
        return;
    }
    const bool ring_was_shown = g.input.focus_shown;
    // Off the play screen the keys walk the focus ring, as the pad does.
    if (g.shell.screen != Screen::Play) {
        g.input.focus_shown = true;
        if (focus_key(g, k)) return;
    }
    // Outside a party, the title and results screens start the next round straight away; the
    // results only once they have been seen a moment, so a scream at the checkout does not skip them.
    bool restart = g.shell.screen == Screen::Title || (g.shell.screen == Screen::Results && g.modes.party.empty() &&
                                                       g.shell.results_age >= RESULTS_KEY_WAIT);
    const std::optional<Control> control = control_of(g, k);
    if (control == Control::Scream) {
        if (g.shell.screen == Screen::Play)
            do_scream(g);
        else if (g.shell.screen == Screen::Intro)
            activate(g, Action::Go);
        else if (restart)
            start_round(g);
    } else if (control == Control::Brown) {
        brown_press(g);
    } else if (control == Control::Pause) {
        if (g.shell.screen == Screen::Play || g.shell.screen == Screen::Paused) back(g);
    }
    switch (k) {
        case Key::Enter:
            // Enter takes the focused button, but on the title before the ring has shown (by a key
            // before this one, or the pad) it starts a round at once. Before a screen's first
            // frame there is no ring yet: Enter keeps its own meaning there.
            if (g.shell.screen == Screen::Title && !ring_was_shown)
                start_round(g);
            else if (g.shell.screen != Screen::Play && focused(g))
                press_focus(g);
            else if (g.shell.screen == Screen::Intro)
                activate(g, Action::Go);
            else if (g.shell.screen == Screen::Paused)
                g.shell.screen = Screen::Play;
            else if (restart)
                start_round(g);
            break;
        case Key::Escape:
            if (g.shell.screen == Screen::Title)
                back_from_title_keys(g);
            else
                back(g);
            break;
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
    const std::optional<Control> control = control_of(g, k);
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

void back_from_title_keys(Game& g) {
    if (g.input.leave_t > 0.0f) {
        back(g);
    } else {
        g.input.leave_t = LEAVE_ASK_T;
    }
}

void Game::on_lifecycle(Lifecycle kind) {
    if (shell.recorder) shell.recorder->lifecycle(kind);
    switch (kind) {
        case Lifecycle::Back: back(*this); break;
        case Lifecycle::FocusLost:
        case Lifecycle::Pause:
            // Its key comes up where the game cannot hear it.
            input.shift_held = false;
            // The end countdown runs on, so the round still finishes.
            if (shell.screen == Screen::Play && round.end_t <= 0.0f) {
                shell.screen = Screen::Paused;
                input.joy_idx = -1;
            }
            break;
        case Lifecycle::Quit:
            if (pf.device) pf.device->request_quit();
            shell.quit_requested = true;
            break;
    }
}

void back(Game& g) {
    if (g.shell.screen == Screen::Play) {
        if (g.round.end_t <= 0.0f) {
            g.shell.screen = Screen::Paused;
            g.input.joy_idx = -1;
        }
    } else if (g.shell.screen == Screen::Paused) {
        g.shell.screen = Screen::Play;
    } else if (g.shell.screen == Screen::Board) {
        g.shell.screen = g.online.lb_back;
    } else if (g.shell.screen == Screen::Controls) {
        g.input.binding.clear();
        g.shell.screen = Screen::Moves;
    } else if (g.shell.screen == Screen::Ghost) {
        stop_ghost(g, "");
    } else if (g.shell.screen == Screen::Title) {
        if (g.pf.device) g.pf.device->request_quit();
        g.shell.quit_requested = true;
    } else if (MENU_SCREENS.count(g.shell.screen)) {
        return_to_title(g);
    }
}

void return_to_title(Game& g) {
    leave_party(g);
    g.modes.daily = false;
    clear_trip(g);
    g.shell.screen = Screen::Title;
}
