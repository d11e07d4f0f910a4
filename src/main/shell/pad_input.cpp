// A gamepad. In play the left stick or d-pad moves, south screams, east held is Code Brown and
// start pauses. Everywhere else the d-pad walks a focus over the buttons of the last drawn frame,
// south presses the focused one and east goes back (on the title, east asks first, as Esc does).
#include <algorithm>
#include <cmath>

#include "main/game.h"
#include "main/round/toddler.h"
#include "main/shell/input.h"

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

bool pad_steers(const Game& g) { return g.shell.screen == Screen::Play && g.powers.picking.empty(); }

void press_pad(Game& g, PadButton b) {
    g.input.pad_used = true;
    if (is_dpad(b)) {
        g.input.pad_dpad |= bit_of(b);
        if (pad_steers(g)) return;
        if (!g.powers.picking.empty())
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
            else if (g.shell.screen == Screen::Title)
                back_from_title_keys(g);
            else if (g.shell.screen != Screen::Play)
                back(g);  // a boost card is answered, not backed out of
            break;
        case PadButton::Start:
            if (g.shell.screen == Screen::Play || g.shell.screen == Screen::Paused)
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

Vec2 pad_vector(const Game& g) {
    Vec2 d;
    for (PadButton b : {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right})
        if (g.input.pad_dpad & bit_of(b)) d = d + dir_of(b);
    if (d.x != 0.0f || d.y != 0.0f) return d.unit();
    return g.input.pad_stick;
}

const ButtonHit* focused(const Game& g) {
    // Under a boost offer only its cards can be focused: the round's buttons wait below the veil.
    const bool offer = g.shell.screen == Screen::Play && !g.powers.picking.empty();
    auto eligible = [&](const ButtonHit& h) { return !offer || h.id.starts_with("boost:"); };
    // Newest first, as a tap would: the focus sits on what is drawn on top.
    for (auto it = g.input.btns.rbegin(); it != g.input.btns.rend(); ++it)
        if (it->id == g.input.pad_focus && eligible(*it)) return &*it;
    // No focus on this screen yet: the biggest button, which is the one the screen is for.
    const ButtonHit* best = nullptr;
    for (const ButtonHit& h : g.input.btns)
        if (eligible(h) && (!best || h.r.w * h.r.h > best->r.w * best->r.h)) best = &h;
    return best;
}

void step_offer_focus(Game& g, int step) {
    const ButtonHit* from = focused(g);
    if (!from) return;
    for (std::size_t i = 0; i < g.powers.picking.size(); ++i) {
        if (from->id.compare(6, std::string::npos, name_of(g.powers.picking[i])) != 0) continue;
        const auto to = std::clamp(static_cast<int>(i) + step, 0, static_cast<int>(g.powers.picking.size()) - 1);
        g.input.pad_focus = "boost:" + std::string(name_of(g.powers.picking[static_cast<std::size_t>(to)]));
        return;
    }
}

void move_focus(Game& g, Vec2 dir) {
    const ButtonHit* from = focused(g);
    if (!from) return;
    const Rect a = from->r;
    const bool across_x = dir.y != 0.0f;  // moving up or down, neighbours line up across x
    const ButtonHit* best = nullptr;
    float best_score = 0.0f;
    for (const ButtonHit& h : g.input.btns) {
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
    g.input.pad_focus = best ? best->id : from->id;
}

void press_focus(Game& g) {
    if (const ButtonHit* h = focused(g)) {
        const std::string id = h->id;
        g.input.pad_focus = id;
        press_button(g, id);
    }
}
