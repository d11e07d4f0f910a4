// The autopilot's round brain: where to run and what to wreck next, and when to
// scream or let a Code Brown go. It only ever uses the stick, keys and buttons.
#include <cmath>
#include <iterator>
#include <map>

#include "tools/autopilot.h"
#include "content/items.h"
#include "sim/game.h"
#include "sim/round/geometry.h"

namespace {
constexpr int BROWN_TOUCH = 1;
constexpr float WAYPOINT_R = 24.0f;
constexpr float SNACK_SEEK_R = 260.0f;
constexpr float BROWN_HOLD_FOR = 1.6f;  // a little past full strength
constexpr float SCREAM_RANGE = 230.0f;

// One run along a shelf face: the x the toddler runs at and the y range of the items.
struct Run {
    float x;
    float y0;
    float y1;
    float into;  // which way the shelf is from the runner
    bool middle;
};
constexpr Run RUNS[] = {
    {90, 215, 1985, -1, false},  {630, 215, 1985, 1, false}, {280, 275, 725, 1, false},
    {440, 275, 725, -1, false},  {280, 875, 1325, 1, true},  {440, 875, 1325, -1, true},
    {280, 1475, 1925, 1, false}, {440, 1475, 1925, -1, false},
};
}  // namespace

void Autopilot::head_for(Vec2 dest, Vec2 lean) {
    dest_ = dest;
    lean_ = lean;
    path_ = route(g_.round, g_.toddler.pp, dest);
    arrived_ = false;
}

bool Autopilot::pick_snack() {
    if (g_.toddler.chew_t > 0.0f) return false;
    int best = -1;
    float best_d = SNACK_SEEK_R;
    for (std::size_t i = 0; i < g_.round.items.size(); ++i) {
        const Item& it = g_.round.items[i];
        if (!it.alive || it.shelf || item_def(it.kind).edible <= 0) continue;
        float d = dist(it.p, g_.toddler.pp);
        if (d < best_d) {
            best_d = d;
            best = static_cast<int>(i);
        }
    }
    if (best < 0) return false;
    task_ = Task::Snack;
    snack_ = best;
    head_for(g_.round.items[static_cast<std::size_t>(best)].p, {});
    task_t_ = 3.0f;
    return true;
}

bool Autopilot::pick_push() {
    // Sections that still stand, with where their items are.
    std::map<int, std::pair<Vec2, int>> standing;
    std::map<int, Vec2> faces;
    for (const Item& it : g_.round.items) {
        if (!it.alive || !it.shelf || it.pend >= 0.0f || it.disp >= 0) continue;
        auto& [sum, n] = standing[it.sec];
        sum += it.p;
        ++n;
        faces[it.sec] = it.face;
    }
    int best = -1;
    float best_d = 1e9f;
    Vec2 at;
    // Of a few random candidates, the nearest: a person picks something close by.
    for (int tries = 0; tries < 4 && !standing.empty(); ++tries) {
        auto it = standing.begin();
        std::advance(it, rng_.below(static_cast<int>(standing.size())));
        if (it->second.second < 3) continue;
        Vec2 mean = it->second.first / static_cast<float>(it->second.second);
        Vec2 spot = mean + faces[it->first] * 34.0f;
        float d = dist(spot, g_.toddler.pp);
        if (d < best_d) {
            best_d = d;
            best = it->first;
            at = spot;
        }
    }
    if (best < 0) return false;
    task_ = Task::Push;
    sec_ = best;
    head_for(at, -faces[best]);
    task_t_ = 8.0f;
    return true;
}

bool Autopilot::pick_display(int only) {
    for (std::size_t i = 0; i < g_.round.displays.size(); ++i) {
        if (g_.round.displays[i].knocked || (only >= 0 && static_cast<int>(i) != only)) continue;
        const Rect& r = g_.round.displays[i].r;
        // Take a run-up from the lane side so it hits at full speed.
        bool top = r.y < 1100.0f;
        Vec2 start{r.centre().x, top ? r.y + r.h + 90.0f : r.y - 90.0f};
        task_ = Task::Display;
        display_ = static_cast<int>(i);
        head_for(start, Vec2{0, top ? -1.0f : 1.0f});
        task_t_ = 10.0f;
        return true;
    }
    return false;
}

void Autopilot::pick_sweep() {
    const bool checkout = g_.round.aisle == Aisle::Checkout;
    const Run* run = &RUNS[0];
    for (int tries = 0; tries < 8; ++tries) {
        run = &RUNS[rng_.below(8)];
        if (!(checkout && run->middle)) break;
    }
    // Start from the nearer end and run to the other.
    bool down = std::abs(g_.toddler.pp.y - run->y0) < std::abs(g_.toddler.pp.y - run->y1);
    task_ = Task::Sweep;
    end_y_ = down ? run->y1 : run->y0;
    head_for({run->x, down ? run->y0 : run->y1}, Vec2{run->into * 0.15f, down ? 1.0f : -1.0f}.unit());
    task_t_ = 14.0f;
}

void Autopilot::pick_task() {
    if (pick_prize() || pick_snack()) return;
    if (pick_goal()) return;
    double r = rng_.real();
    if (g_.round.elapsed > 15.0f && r < 0.2 && pick_display()) return;
    if (r < 0.6 && pick_push()) return;
    pick_sweep();
}

bool Autopilot::task_done() const {
    switch (task_) {
        case Task::Snack: {
            std::size_t i = static_cast<std::size_t>(snack_);
            return i >= g_.round.items.size() || !g_.round.items[i].alive;
        }
        case Task::Push:
            // The charge is spent when the section topples, or nothing is left of it to push.
            return arrived_ && g_.toddler.charge_sec < 0 && !g_.toddler.pushing;
        case Task::Display: return g_.round.displays[static_cast<std::size_t>(display_)].knocked;
        case Task::Sweep: return arrived_ && (lean_.y > 0.0f ? g_.toddler.pp.y >= end_y_ : g_.toddler.pp.y <= end_y_);
        case Task::Prize:
            return prize_gone();
        case Task::Ride:
        case Task::Mist:
        case Task::Crowd:
            return goal_done();
    }
    return true;
}

Vec2 Autopilot::plan_move(float dt) {
    task_t_ -= dt;
    goal_interrupt();
    if (task_t_ <= 0.0f || task_done()) pick_task();
    // A fresh prize is worth dropping most things for, but not a shelf about to go.
    else if (task_ != Task::Prize && g_.toddler.charge < 0.5f && !goal_busy())
        pick_prize();
    goal_follow();
    // Snacks roll: keep aiming at where the item is now.
    if (task_ == Task::Snack && !task_done()) {
        Vec2 p = g_.round.items[static_cast<std::size_t>(snack_)].p;
        if (dist(p, dest_) > WAYPOINT_R) head_for(p, {});
    }
    if (!arrived_) {
        while (!path_.empty() && dist(g_.toddler.pp, path_.front()) < WAYPOINT_R) path_.erase(path_.begin());
        if (!path_.empty()) return (path_.front() - g_.toddler.pp).unit();
        arrived_ = true;
        // Pushing waits a moment of leaning before it counts as done.
        if (task_ == Task::Push) task_t_ = std::min(task_t_, 3.0f);
    }
    if (task_ == Task::Display) {
        Vec2 c = g_.round.displays[static_cast<std::size_t>(display_)].r.centre();
        return (c - g_.toddler.pp).unit();
    }
    return lean_;
}

void Autopilot::brown_down() {
    for (auto it = g_.input.btns.rbegin(); it != g_.input.btns.rend(); ++it) {
        if (it->id != "brown") continue;
        InputEvent ev;
        ev.kind = InputEvent::Kind::TouchDown;
        ev.index = BROWN_TOUCH;
        ev.pos = it->r.centre();
        g_.on_input(ev);
        brown_touch_ = true;
        return;
    }
    InputEvent ev;
    ev.kind = InputEvent::Kind::KeyDown;
    ev.key = Key::B;
    g_.on_input(ev);
    brown_touch_ = false;
}

void Autopilot::brown_up() {
    InputEvent ev;
    if (brown_touch_) {
        ev.kind = InputEvent::Kind::TouchUp;
        ev.index = BROWN_TOUCH;
    } else {
        ev.kind = InputEvent::Kind::KeyUp;
        ev.key = Key::B;
    }
    g_.on_input(ev);
}

void Autopilot::act(float dt) {
    act_cd_ -= dt;
    if (brown_t_ >= 0.0f) {
        brown_t_ += dt;
        if (brown_t_ >= BROWN_HOLD_FOR || g_.toddler.brown_hold < 0.0f) {
            brown_up();
            brown_t_ = -1.0f;
        }
        return;
    }
    if (g_.round.end_t > 0.0f || act_cd_ > 0.0f) return;
    if (g_.toddler.belly >= 100.0f && !hold_brown()) {
        brown_down();
        if (g_.toddler.brown_hold >= 0.0f) brown_t_ = 0.0f;
        act_cd_ = 0.5f;
        return;
    }
    if (g_.toddler.scream_cd > 0.0f) return;
    int near = 0;
    for (const Shopper& s : g_.crowd.shoppers)
        if (s.state != ShopperState::Frozen && s.state != ShopperState::Flee && s.state != ShopperState::Gone &&
            dist(s.p, g_.toddler.pp) < SCREAM_RANGE)
            ++near;
    // A shopper coming to tell on it is worth a scream; so is a crowd.
    bool tattler = false;
    for (const Shopper& s : g_.crowd.shoppers)
        tattler = tattler || (s.state == ShopperState::Tattle && dist(s.p, g_.toddler.pp) < SCREAM_RANGE);
    if ((tattler || near >= 2) && !hold_scream(near, tattler)) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::KeyDown;
        ev.key = Key::Space;
        g_.on_input(ev);
        ev.kind = InputEvent::Kind::KeyUp;
        g_.on_input(ev);
        act_cd_ = 1.0f;
    }
}
