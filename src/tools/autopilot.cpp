#include "tools/autopilot.h"

#include <cmath>
#include <cstdio>

#include "sim/game.h"
#include "sim/round/round.h"
#include "sim/shell/actions.h"

namespace {
constexpr int STICK_TOUCH = 3;
// Reaction time on menu screens, so captures of them show a settled frame.
constexpr float MENU_PAUSE = 0.4f;
}  // namespace

void Autopilot::tap(const std::string& id) {
    for (auto it = g_.input.btns.rbegin(); it != g_.input.btns.rend(); ++it) {
        if (it->id != id) continue;
        InputEvent ev;
        ev.kind = InputEvent::Kind::TouchDown;
        ev.index = 0;
        ev.pos = it->r.centre();
        g_.on_input(ev);
        ev.kind = InputEvent::Kind::TouchUp;
        g_.on_input(ev);
        return;
    }
    // Off screen the bot may reach past the screen, but only to a button the game has.
    if (undrawn && activate(g_, id)) return;
    // A player can only tap what is drawn: a missing button is a fault of the bot or the screen,
    // and the run fails rather than reaching past the screen.
    if (missed_button.empty())
        std::fprintf(stderr, "skrumble: the autopilot went to tap \"%s\", but the %s screen drew no such button\n",
                     id.c_str(), std::string(name_of(g_.shell.screen)).c_str());
    missed_button = id;
}

void Autopilot::release_stick() {
    if (!stick_down_) return;
    InputEvent ev;
    ev.kind = InputEvent::Kind::TouchUp;
    ev.index = STICK_TOUCH;
    ev.pos = stick_origin_;
    g_.on_input(ev);
    stick_down_ = false;
}

void Autopilot::steer(Vec2 wish) {
    if (wish.length() < 0.01f) {
        release_stick();
        return;
    }
    if (!stick_down_) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::TouchDown;
        ev.index = STICK_TOUCH;
        ev.pos = stick_origin_;
        g_.on_input(ev);
        stick_down_ = g_.input.joy_idx == STICK_TOUCH;
        if (!stick_down_) return;
    }
    // The stick's origin trails the finger, so place the finger relative to where the origin is now.
    InputEvent ev;
    ev.kind = InputEvent::Kind::TouchMove;
    ev.index = STICK_TOUCH;
    // On the sixteenth-unit grid a window's fingers are on too, which keeps replays small.
    const Vec2 at = g_.input.joy_o + wish * 70.0f;
    ev.pos = {std::round(at.x * 16.0f) / 16.0f, std::round(at.y * 16.0f) / 16.0f};
    g_.on_input(ev);
}

std::string Autopilot::pick_aisle() {
    std::string wish = aisle.empty() ? std::string(name_of(g_.round.aisle)) : aisle;
    if (aisle_open(g_.progress, aisle_row(wish))) return wish;
    // A locked card would only click: say so once and take the first aisle, which is always open.
    std::string open(aisles().front().id);
    if (!warned_locked_) {
        std::fprintf(stderr, "skrumble: aisle %s is locked (%d stars needed); the autopilot plays %s\n", wish.c_str(),
                     aisle_row(wish).stars, open.c_str());
        warned_locked_ = true;
    }
    return open;
}

void Autopilot::step(float dt) {
    if (g_.shell.screen != last_screen_) {
        last_screen_ = g_.shell.screen;
        screen_t_ = 0.0f;
        if (g_.shell.screen != Screen::Play) {
            stick_down_ = false;
            brown_t_ = -1.0f;
        }
        if (g_.shell.screen == Screen::Play) task_t_ = 0.0f;
    }
    screen_t_ += dt;
    const Screen s = g_.shell.screen;
    if (s == Screen::Play) {
        if (take_offer(dt)) return;
        if (g_.modes.finale) return steer(evade());
        act(dt);
        steer(caution(glide(plan_move(dt), dt), dt));
        return;
    }
    if (screen_t_ < MENU_PAUSE) return;
    if (online_step()) return;
    if (shop_step(dt)) return;
    if (mode_step()) return;
    if (s == Screen::Title && rounds_left > 0) {
        tap("play");
    } else if (s == Screen::Aisles) {
        tap("aisle:" + pick_aisle());
    } else if (s == Screen::Intro) {
        tap("go");
    } else if (s == Screen::Paused) {
        tap("resume");
    } else if (s == Screen::Results && rounds_left > 0) {
        tap("again");
    }
}
