/*
 * Drives a Game one frame at a time: a test calls act() for the input, passes elapsed() to the
 * game's frame, then repeats. act() looks at the current screen and any open offer, then hands
 * over to the chosen device's method, which sends events to on_input() or through a PadDriver. All
 * choices come from one seeded generator, so adding or reordering a draw changes the rest of the
 * run. Held keys live in the rig and the held finger in the player, and both last between calls.
 */
#pragma once
// A player's hands for tests: random input on one device, or several, like a person's (the round
// is left only by finishing it), fed through the game's entry points.
#include <string>

#include "base/rng.h"
#include "sim/game.h"
#include "sim/shell/input.h"
#include "pad_round.h"
#include "test_game.h"

// Mixed must stay last: act() casts a draw of 0 to 4 to one of the five before it.
enum class Hand { Keys, Remapped, Mouse, Touch, Pad, Mixed };

inline InputEvent event(InputEvent::Kind k) {
    InputEvent ev;
    ev.kind = k;
    return ev;
}

// A player's hands: random, but like a person's (the round is left only by finishing it).
class Player {
public:
    Player(TestRig& rig, Hand hand, uint64_t seed) : rig_(rig), g_(rig.g()), hand_(hand) { rng_.reseed(seed); }
    // The pad's presses and stick go through this (a virtual SDL controller) rather than straight in.
    PadDriver* pad_driver = nullptr;

    void act() {
        // Mixed draws a device afresh on each call, so a key or finger held by one stays held
        // while another acts.
        const Hand h = hand_ == Hand::Mixed ? static_cast<Hand>(rng_.below(5)) : hand_;
        if (g_.shell.screen == Screen::Intro) {
            if (rng_.real() < 0.1) go(h);
            return;
        }
        if (g_.shell.screen == Screen::Paused) {
            if (rng_.real() < 0.15) resume(h);
            return;
        }
        if (g_.shell.screen != Screen::Play) return;
        // An open offer takes all the input: no movement is sent until picking is empty again.
        if (!g_.powers.picking.empty()) {
            if (rng_.real() < 0.2) pick(h);
            return;
        }
        switch (h) {
            case Hand::Keys:
            // Both share keys(), which looks up the current bindings; the test does the remapping
            // itself.
            case Hand::Remapped: keys(); break;
            case Hand::Mouse: touch(0); break;
            // Fingers are 1 to 3, since index 0 stands for the mouse.
            case Hand::Touch: touch(1 + static_cast<int>(rng_.below(3))); break;
            case Hand::Pad: pad(); break;
            case Hand::Mixed: break;
        }
        if (rng_.real() < 0.002) g_.on_lifecycle(rng_.real() < 0.5 ? Lifecycle::FocusLost : Lifecycle::Back);
    }

    // Elapsed times as the window (whole 1/1024 s), the browser (any float) and a hitch give them.
    float elapsed() {
        const double r = rng_.real();
        // 17 to 40 ticks, about 0.0166 to 0.039 s; a count over 1024 is exact in a float.
        if (r < 0.5) return static_cast<float>((rng_.below(24) + 17)) / 1024.0f;
        if (r < 0.97) return static_cast<float>(rng_.range(0.016, 0.05));
        return 0.2f;
    }

private:
    void key(Key k, bool down) {
        InputEvent ev = event(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp);
        ev.key = k;
        // The held set changes before the event is sent, so a handler that consults it sees the
        // new state.
        if (down) rig_.keys.down.insert(k);
        else rig_.keys.down.erase(k);
        g_.on_input(ev);
    }
    void press(Key k) {
        key(k, true);
        key(k, false);
    }
    void tap(const std::string& id, int index) {
        // Searches from the last button added, so that one wins if an id occurs twice; with no
        // match nothing is sent.
        for (auto it = g_.input.btns.rbegin(); it != g_.input.btns.rend(); ++it) {
            if (it->id != id) continue;
            InputEvent ev = event(InputEvent::Kind::TouchDown);
            ev.index = index;
            ev.pos = it->r.centre();
            g_.on_input(ev);
            ev.kind = InputEvent::Kind::TouchUp;
            // The release reuses the position already copied, as handling the press may have
            // changed the buttons.
            g_.on_input(ev);
            return;
        }
    }
    void pad_button(PadButton b, bool down) {
        if (pad_driver) return pad_driver->button(b, down);
        InputEvent ev = event(down ? InputEvent::Kind::PadDown : InputEvent::Kind::PadUp);
        ev.pad = b;
        g_.on_input(ev);
    }
    void pad_stick(Vec2 v) {
        if (pad_driver) return pad_driver->stick(v);
        InputEvent ev = event(InputEvent::Kind::PadStick);
        ev.pos = v;
        g_.on_input(ev);
    }
    void pad_press(PadButton b) {
        pad_button(b, true);
        pad_button(b, false);
    }
    void go(Hand h) {
        if (h == Hand::Pad) pad_press(PadButton::South);
        else if (h == Hand::Mouse || h == Hand::Touch) tap("go", h == Hand::Mouse ? 0 : 1);
        else press(rng_.real() < 0.5 ? bound(g_.input, Control::Scream) : Key::Enter);
    }
    void resume(Hand h) {
        if (h == Hand::Pad) pad_press(PadButton::Start);
        else if (h == Hand::Mouse || h == Hand::Touch) tap("resume", h == Hand::Mouse ? 0 : 1);
        else press(rng_.real() < 0.5 ? bound(g_.input, Control::Pause) : Key::Enter);
    }
    void pick(Hand h) {
        // act() calls this only while picking has entries, so the draw below n has at least one
        // choice.
        const auto n = static_cast<int>(g_.powers.picking.size());
        if (h == Hand::Pad) {
            pad_press(rng_.real() < 0.5 ? PadButton::Right : PadButton::South);
        } else if (h == Hand::Mouse || h == Hand::Touch) {
            tap("boost:" + std::string(name_of(g_.powers.picking[static_cast<std::size_t>(rng_.below(n))])),
                h == Hand::Mouse ? 0 : 2);
        } else {
            // The digits, and now and then a key the offer does not hear.
            const Key keys[] = {Key::Num1, Key::Num2, Key::Num3, Key::Tab, bound(g_.input, Control::Scream), Key::Down};
            press(keys[rng_.below(6)]);
        }
    }
    void keys() {
        const Key moves[] = {bound(g_.input, Control::Left), bound(g_.input, Control::Right), bound(g_.input, Control::Up),
                             bound(g_.input, Control::Down), Key::Left, Key::Up};
        if (rng_.real() < 0.08) {
            const Key k = moves[rng_.below(6)];
            // A toggle: a key drawn while up stays down over later calls until it is drawn again.
            key(k, !rig_.keys.down.count(k));
        }
        // One draw against rising limits: 2% scream, 0.5% brown, 0.3% pause, 1.2% idle keys,
        // otherwise nothing.
        const double r = rng_.real();
        if (r < 0.02) press(bound(g_.input, Control::Scream));
        else if (r < 0.025) key(bound(g_.input, Control::Brown), !rig_.keys.down.count(bound(g_.input, Control::Brown)));
        else if (r < 0.028) press(bound(g_.input, Control::Pause));
        else if (r < 0.04) {
            // Keys that do nothing in play, or something only elsewhere.
            const Key idle[] = {Key::Tab, Key::Shift, Key::Ctrl, Key::Q, Key::Z, Key::Num7, Key::Num1, Key::W, Key::P};
            press(idle[rng_.below(9)]);
        }
    }
    void touch(int index) {
        const double r = rng_.real();
        if (!down_ && r < 0.05) {
            down_ = true;
            at_ = {static_cast<float>(rng_.range(0.0, 720.0)), static_cast<float>(rng_.range(200.0, 1280.0))};
            InputEvent ev = event(InputEvent::Kind::TouchDown);
            // The finger is remembered because later calls may bring another index, and its moves
            // and lift must name the one that went down.
            ev.index = finger_ = index;
            ev.pos = at_;
            g_.on_input(ev);
        } else if (down_ && r < 0.03) {
            down_ = false;
            InputEvent ev = event(InputEvent::Kind::TouchUp);
            ev.index = finger_;
            ev.pos = at_;
            g_.on_input(ev);
        } else if (down_) {
            // The drag is not clamped: from x = 10 a step of -30 gives -20, off the left edge.
            at_ = at_ + Vec2{static_cast<float>(rng_.range(-30.0, 30.0)), static_cast<float>(rng_.range(-30.0, 30.0))};
            InputEvent ev = event(InputEvent::Kind::TouchMove);
            ev.index = finger_;
            ev.pos = at_;
            g_.on_input(ev);
        }
        // Finger 4 is outside the dragging 1 to 3, so this tap leaves a held finger down.
        if (rng_.real() < 0.01) tap(rng_.real() < 0.5 ? "scream" : "pause", finger_ == 0 ? 0 : 4);
    }
    void pad() {
        const double r = rng_.real();
        if (r < 0.05) {
            Vec2 v{static_cast<float>(rng_.range(-1.0, 1.0)), static_cast<float>(rng_.range(-1.0, 1.0))};
            // One stick move in five is an exact return to centre, which random axes would hardly
            // ever give.
            if (rng_.real() < 0.2) v = {};
            pad_stick(v);
        } else if (r < 0.08) {
            const PadButton dpad[] = {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right};
            const PadButton b = dpad[rng_.below(4)];
            // Whether to press or release is read from the game's own mask, one bit per button
            // value, so no second copy can drift from it.
            pad_button(b, !(g_.input.pad_dpad & (1u << static_cast<unsigned>(b))));
        } else if (r < 0.1) {
            pad_press(PadButton::South);
        } else if (r < 0.103) {
            pad_press(PadButton::Start);
        } else if (r < 0.11) {
            // East is held across calls like a movement key, with its state kept here.
            east_ = !east_;
            pad_button(PadButton::East, east_);
        }
    }

    TestRig& rig_;
    Game& g_;
    Hand hand_;
    Rng rng_;
    // at_ and finger_ describe the current drag and are set afresh whenever down_ turns true.
    bool down_ = false, east_ = false;
    int finger_ = 0;
    Vec2 at_;
};

