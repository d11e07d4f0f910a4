// A gamepad. In play the left stick or d-pad moves, south screams, east held is Code Brown and
// start pauses. Everywhere else the d-pad walks a focus over the buttons of the last drawn frame,
// south presses the focused one and east goes back (on the title, east asks first, as Esc does).
#include <algorithm>
#include <cmath>

#include "main/game.h"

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
// A neighbour off the focus's line counts as further away, and one not even beside it far more.
constexpr float ACROSS_WEIGHT = 0.25f, OFF_LINE_PENALTY = 10000.0f;
}  // namespace

bool Game::pad_steers() const { return screen == Screen::Play && picking.empty(); }

void Game::press_pad(PadButton b) {
    pad_used = true;
    if (is_dpad(b)) {
        pad_dpad |= bit_of(b);
        if (pad_steers()) return;
        if (!picking.empty()) step_offer_focus(b == PadButton::Up || b == PadButton::Left ? -1 : 1);
        else move_focus(dir_of(b));
        return;
    }
    switch (b) {
        case PadButton::South:
            if (pad_steers()) do_scream();
            else press_focus();
            break;
        case PadButton::East:
            if (pad_steers()) brown_press();
            else if (screen == Screen::Title) back_from_title_keys();
            else if (screen != Screen::Play) back();  // a boost card is answered, not backed out of
            break;
        case PadButton::Start:
            if (screen == Screen::Play || screen == Screen::Paused) back();
            else press_key(Key::Enter);
            break;
        default: break;
    }
}

void Game::release_pad(PadButton b) {
    if (is_dpad(b)) pad_dpad &= ~bit_of(b);
    if (b == PadButton::East) brown_release();
}

Vec2 Game::pad_vector() const {
    Vec2 d;
    for (PadButton b : {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right})
        if (pad_dpad & bit_of(b)) d = d + dir_of(b);
    if (d.x != 0.0f || d.y != 0.0f) return d.unit();
    return pad_stick;
}

const ButtonHit* Game::focused() const {
    // Under a boost offer only its cards can be focused: the round's buttons wait below the veil.
    const bool offer = screen == Screen::Play && !picking.empty();
    auto eligible = [&](const ButtonHit& h) { return !offer || h.id.starts_with("boost:"); };
    // Newest first, as a tap would: the focus sits on what is drawn on top.
    for (auto it = btns.rbegin(); it != btns.rend(); ++it)
        if (it->id == pad_focus && eligible(*it)) return &*it;
    // No focus on this screen yet: the biggest button, which is the one the screen is for.
    const ButtonHit* best = nullptr;
    for (const ButtonHit& h : btns)
        if (eligible(h) && (!best || h.r.w * h.r.h > best->r.w * best->r.h)) best = &h;
    return best;
}

void Game::step_offer_focus(int step) {
    const ButtonHit* from = focused();
    if (!from) return;
    for (std::size_t i = 0; i < picking.size(); ++i) {
        if (from->id.compare(6, std::string::npos, name_of(picking[i])) != 0) continue;
        const auto to = std::clamp(static_cast<int>(i) + step, 0, static_cast<int>(picking.size()) - 1);
        pad_focus = "boost:" + std::string(name_of(picking[static_cast<std::size_t>(to)]));
        return;
    }
}

void Game::move_focus(Vec2 dir) {
    const ButtonHit* from = focused();
    if (!from) return;
    const Rect a = from->r;
    const bool across_x = dir.y != 0.0f;  // moving up or down, neighbours line up across x
    const ButtonHit* best = nullptr;
    float best_score = 0.0f;
    for (const ButtonHit& h : btns) {
        if (h.id == from->id) continue;
        const Rect b = h.r;
        const Vec2 d = b.centre() - a.centre();
        if (d.dot(dir) <= 1.0f) continue;
        // The gap between the facing edges, then how far off the line the neighbour sits; one that
        // overlaps the focus side-on is always nearer than one that does not.
        const float gap = across_x ? (dir.y > 0 ? b.y - a.bottom() : a.y - b.bottom())
                                   : (dir.x > 0 ? b.x - a.right() : a.x - b.right());
        const bool lined_up = across_x ? b.x < a.right() && a.x < b.right() : b.y < a.bottom() && a.y < b.bottom();
        const float off_line = std::fabs(across_x ? d.x : d.y);
        const float score = (lined_up ? 0.0f : OFF_LINE_PENALTY) + std::max(gap, 0.0f) + ACROSS_WEIGHT * off_line;
        if (!best || score < best_score) best = &h, best_score = score;
    }
    pad_focus = best ? best->id : from->id;
}

void Game::press_focus() {
    if (const ButtonHit* h = focused()) {
        const std::string id = h->id;
        pad_focus = id;
        press_button(id);
    }
}
