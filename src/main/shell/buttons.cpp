// The button registry: rebuilt by every draw pass (the view's button() fills it), so a tap
// always finds the buttons of the frame the player saw.
#include "main/game.h"

namespace {
constexpr float PRESS_T = 0.15f;
}

void Game::register_hit(Rect r, const std::string& id) { btns.add(r, id); }

std::string Game::hit_button(Vec2 pos) const {
    // Newest first: whatever was drawn on top takes the tap.
    for (auto it = btns.rbegin(); it != btns.rend(); ++it)
        if (it->r.contains(pos)) return it->id;
    return "";
}

void Game::press_touch(int idx, Vec2 pos) {
    // A finger on the screen puts the pad's focus ring away.
    pad_used = false;
    std::string id = hit_button(pos);
    // A boost offer takes the press that picks a card and swallows every other: no scream, no stick.
    if (screen == Screen::Play && !picking.empty() && !answers_offer(id)) return;
    if (!id.empty()) {
        if (id == "brown") brown_idx = idx;
        press_button(id);
        return;
    }
    if (screen == Screen::Play && end_t <= 0.0f && joy_idx < 0) {
        joy_idx = idx;
        joy_o = joy_p = pos;
    }
}

void Game::press_button(const std::string& id) {
    btn_down = id;
    btn_t = PRESS_T;
    activate(id);
}

void Game::release_touch(int idx) {
    if (idx == joy_idx) {
        joy_idx = -1;
    } else if (idx == brown_idx) {
        brown_idx = -1;
        brown_release();
    }
}
