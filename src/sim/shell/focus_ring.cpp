// The focus ring the gamepad and the keyboard share on every screen but play: it sits on one
// button of the last drawn frame, the d-pad, the arrows and Tab move it, and south or Enter
// presses what it is on.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/scoring.h"
#include "sim/game.h"
#include "sim/shell/input.h"
#include "sim/shell/screen_rules.h"

namespace {
// A neighbour off the focus's line counts as further away, and one not even beside it far more.
constexpr float ACROSS_WEIGHT = 0.25f, OFF_LINE_PENALTY = 10000.0f;

bool on_offer(const Game& g) { return g.shell.screen == Screen::Play && !g.powers.picking.empty(); }

// Under a boost offer only its cards can be focused: the round's buttons wait below the veil.
bool eligible(const Game& g, const ButtonHit& h) { return !on_offer(g) || h.press.action == Action::Boost; }

// Where a screen's ring starts, if it says.
std::string starting_focus(const Game& g) {
    const auto start = screen_rules(g.shell.screen).ring_start;
    return start ? start(g) : "";
}

const ButtonHit* newest_named(const Game& g, const std::string& id) {
    if (id.empty()) return nullptr;
    // Newest first, as a tap would: the focus sits on what is drawn on top.
    for (auto it = g.input.btns.rbegin(); it != g.input.btns.rend(); ++it)
        if (it->id == id && eligible(g, *it)) return &*it;
    return nullptr;
}
}  // namespace

const ButtonHit* focused(const Game& g) {
    if (g.input.btns_screen != g.shell.screen) return nullptr;
    if (const ButtonHit* h = newest_named(g, g.input.focus)) return h;
    if (const ButtonHit* h = newest_named(g, starting_focus(g))) return h;
    // No focus on this screen yet: the biggest button, which is the one the screen is for.
    const ButtonHit* best = nullptr;
    for (const ButtonHit& h : g.input.btns)
        if (eligible(g, h) && (!best || h.r.w * h.r.h > best->r.w * best->r.h)) best = &h;
    return best;
}

void step_offer_focus(Game& g, int step) {
    const ButtonHit* from = focused(g);
    if (!from) return;
    for (std::size_t i = 0; i < g.powers.picking.size(); ++i) {
        if (from->press != boost_press(g.powers.picking[i])) continue;
        const auto to = std::clamp(static_cast<int>(i) + step, 0, static_cast<int>(g.powers.picking.size()) - 1);
        write_button_id(g.input.focus, boost_press(g.powers.picking[static_cast<std::size_t>(to)]));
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
        if (h.press == from->press || !eligible(g, h)) continue;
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
    g.input.focus = best ? best->id : from->id;
}

void step_focus(Game& g, int step) {
    const ButtonHit* from = focused(g);
    if (!from) return;
    // In the order the screen drew them, which reads top to bottom; an id drawn twice (a button
    // under another) is one stop, at its first place.
    std::vector<const ButtonHit*> stops;
    for (const ButtonHit& h : g.input.btns) {
        if (!eligible(g, h)) continue;
        if (std::none_of(stops.begin(), stops.end(), [&](const ButtonHit* s) { return s->press == h.press; }))
            stops.push_back(&h);
    }
    const auto at =
        std::find_if(stops.begin(), stops.end(), [&](const ButtonHit* s) { return s->press == from->press; });
    const auto n = static_cast<int>(stops.size());
    const int i = static_cast<int>(at - stops.begin());
    g.input.focus = stops[static_cast<std::size_t>(((i + step) % n + n) % n)]->id;
}

void press_focus(Game& g) {
    // The results take no key or pad press until they have been seen a moment, so a scream at
    // the checkout does not press a button on them.
    if (g.shell.screen == Screen::Results && g.shell.results_age < RESULTS_KEY_WAIT) return;
    if (const ButtonHit* h = focused(g)) {
        const Press p = h->press;
        g.input.focus = h->id;
        press_button(g, p);
    }
}

bool focus_key(Game& g, Key k) {
    const std::optional<Control> control = control_of(g.input, k);
    if (k == Key::Tab) {
        step_focus(g, g.input.shift_held ? -1 : 1);
    } else if (k == Key::Up || control == Control::Up) {
        move_focus(g, {0, -1});
    } else if (k == Key::Down || control == Control::Down) {
        move_focus(g, {0, 1});
    } else if (k == Key::Left || control == Control::Left) {
        move_focus(g, {-1, 0});
    } else if (k == Key::Right || control == Control::Right) {
        move_focus(g, {1, 0});
    } else {
        return false;
    }
    return true;
}
