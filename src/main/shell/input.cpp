// Input events, lifecycle notifications and what "back" means on each screen.
#include <set>
#include <string>

#include "content/scoring.h"
#include "main/game.h"
#include "platform/device.h"
#include "replay/replay_recorder.h"

namespace {
// How long the title waits for a second back before it forgets the first.
constexpr float LEAVE_ASK_T = 2.0f;
// Screens whose back leads home to the title.
const std::set<Screen> MENU_SCREENS = {Screen::Moves,    Screen::Results,    Screen::Intro,     Screen::Shop,
                                       Screen::Aisles,   Screen::TripNext,   Screen::TripEnd,   Screen::Badges,
                                       Screen::Settings, Screen::PartySetup, Screen::PartyNext, Screen::PartyEnd};
}  // namespace

void Game::on_input(const InputEvent& ev) {
    if (recorder) recorder->input(ev);
    using K = InputEvent::Kind;
    switch (ev.kind) {
        case K::TouchDown:
            // The mouse comes as touch 0, fingers from 1 on: a click is the keyboard player's hand.
            hands = ev.index == 0 ? Hands::Keys : Hands::Touch;
            // A negative index would alias the "no touch" marker.
            if (ev.index >= 0) press_touch(ev.index, ev.pos);
            break;
        case K::TouchUp:
            if (ev.index >= 0) release_touch(ev.index);
            break;
        case K::TouchMove:
            if (ev.index >= 0) drag_touch(ev.index, ev.pos);
            break;
        case K::KeyUp:
            if (ev.key == bound("brown")) brown_release();
            break;
        case K::KeyDown:
            hands = Hands::Keys;
            if (!ev.repeat) press_key(ev.key);
            break;
        case K::PadDown:
            hands = Hands::Pad;
            press_pad(ev.pad);
            break;
        case K::PadUp: release_pad(ev.pad); break;
        case K::PadStick:
            // The stick coming back to rest is no sign of whose hands are on it.
            if (ev.pos.x != 0.0f || ev.pos.y != 0.0f) hands = Hands::Pad;
            pad_stick = ev.pos;
            break;
    }
}

void Game::press_key(Key k) {
    // The controls screen is waiting for a key: this one is it, unless it is Escape.
    if (!binding.empty()) {
        if (k != Key::Escape && rebind(binding, k)) save_game();
        binding.clear();
        return;
    }
    if (screen == Screen::Play && !picking.empty()) {
        press_key_on_offer(k);
        return;
    }
    // Outside a party, the title and results screens start the next round straight away; the
    // results only once they have been seen a moment, so a scream at the checkout does not skip them.
    bool restart = screen == Screen::Title || (screen == Screen::Results && party.empty() && results_age >= RESULTS_KEY_WAIT);
    const std::optional<Control> control = control_of(k);
    if (control == Control::Scream) {
        if (screen == Screen::Play) do_scream();
        else if (screen == Screen::Intro) activate("go");
        else if (restart) start_round();
    } else if (control == Control::Brown) {
        brown_press();
    } else if (control == Control::Pause) {
        if (screen == Screen::Play || screen == Screen::Paused) back();
    }
    switch (k) {
        case Key::Enter:
            if (screen == Screen::Intro) activate("go");
            else if (screen == Screen::Paused) screen = Screen::Play;
            else if (restart) start_round();
            break;
        case Key::Escape:
            if (screen == Screen::Title) back_from_title_keys();
            else back();
            break;
        default: break;
    }
}

void Game::press_key_on_offer(Key k) {
    // 1, 2 and 3 take their card straight away.
    if (const char c = key_char(k); c >= '1' && c <= '9') {
        const auto n = static_cast<std::size_t>(c - '1');
        if (n < picking.size()) press_button("boost:" + std::string(name_of(picking[n])));
        return;
    }
    const std::optional<Control> control = control_of(k);
    if (k == Key::Up || k == Key::Left || control == Control::Up || control == Control::Left) {
        step_offer_focus(-1);
    } else if (k == Key::Down || k == Key::Right || control == Control::Down || control == Control::Right) {
        step_offer_focus(1);
    } else if (k == Key::Enter) {
        press_focus();
    } else if (k == Key::Escape || control == Control::Pause) {
        back();
    }
    // Anything else, the scream's key first of all, is not heard by the round under the card.
}

bool Game::answers_offer(std::string_view id) const { return id.starts_with("boost:") || id == "pause"; }

void Game::back_from_title_keys() {
    if (leave_t > 0.0f) {
        back();
    } else {
        leave_t = LEAVE_ASK_T;
    }
}

void Game::on_lifecycle(Lifecycle kind) {
    if (recorder) recorder->lifecycle(kind);
    switch (kind) {
        case Lifecycle::Back: back(); break;
        case Lifecycle::FocusLost:
        case Lifecycle::Pause:
            // The end countdown runs on, so the round still finishes.
            if (screen == Screen::Play && end_t <= 0.0f) {
                screen = Screen::Paused;
                joy_idx = -1;
            }
            break;
        case Lifecycle::Quit:
            if (pf.device) pf.device->request_quit();
            quit_requested = true;
            break;
    }
}

void Game::back() {
    if (screen == Screen::Play) {
        if (end_t <= 0.0f) {
            screen = Screen::Paused;
            joy_idx = -1;
        }
    } else if (screen == Screen::Paused) {
        screen = Screen::Play;
    } else if (screen == Screen::Board) {
        screen = lb_back;
    } else if (screen == Screen::Controls) {
        binding.clear();
        screen = Screen::Moves;
    } else if (screen == Screen::Ghost) {
        stop_ghost("");
    } else if (screen == Screen::Title) {
        if (pf.device) pf.device->request_quit();
        quit_requested = true;
    } else if (MENU_SCREENS.count(screen)) {
        return_to_title();
    }
}

void Game::return_to_title() {
    leave_party();
    daily = false;
    clear_trip();
    screen = Screen::Title;
}
