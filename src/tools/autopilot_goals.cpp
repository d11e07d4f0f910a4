// The autopilot goes for the round's open goals the way a person reads the Mischief List:
// the belt and the till, the misters, a freezer while Mum hunts, a gliding run on the ice,
// the section or display a goal names, a crowd worth a scream, Mum worth a Code Brown.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "tools/autopilot.h"
#include "content/items.h"
#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/round/hazards.h"
#include "sim/round/round.h"

namespace {
constexpr Vec2 RIDE_ON{360, 1310};           // just on the belt's bottom end
constexpr float RIDE_OFF_Y = 880.0f;         // past the scanner: hop off
constexpr float FREEZER_X[2] = {96.0f, 624.0f};  // closer to the wall than this is hiding
constexpr float LANE_MID[2] = {185.0f, 535.0f};
constexpr float RUN_SPEED = 240.0f;          // what a run covers in a second, roughly
constexpr float GLIDE_FROM = 150.0f;         // on the ice, let go when this fast...
constexpr float GLIDE_TO = 112.0f;           // ...and push on again once this slow
constexpr double GLIDE_RATE = 2.0;           // glides started per second of fast running
constexpr double PLAIN_CHANCE = 0.3;         // a task picked with no goal in mind
constexpr float GOAL_SNACK_R = 700.0f;
constexpr float CROWD_R = 200.0f;
constexpr float BOWL_REACH = 260.0f;         // a shopper this near a section is in the line of fire
constexpr float BROWN_MUM_R = 260.0f;        // a Code Brown goes off this near Mum

bool awake(const Shopper& s) { return s.state != ShopperState::Frozen && s.state != ShopperState::Flee && s.state != ShopperState::Gone; }
}  // namespace

bool Autopilot::wants(GoalEvent ev) const {
    for (const Goal& goal : g_.score.goals)
        if (!goal.done && goal.g.ev == ev && !goal.g.kind) return true;
    return false;
}

bool Autopilot::pick_goal() {
    if (rng_.real() < PLAIN_CHANCE) return false;
    std::vector<GoalDef> open;
    for (const Goal& goal : g_.score.goals)
        if (!goal.done) open.push_back(goal.g);
    rng_.shuffle(open);
    for (const GoalDef& goal : open)
        if (try_goal(goal)) return true;
    return false;
}

bool Autopilot::try_goal(const GoalDef& goal) {
    using E = GoalEvent;
    if (const std::optional<ItemKind> k = goal.kind) {
        switch (goal.ev) {
            case E::Eat: return pick_goal_snack(k) || pick_push_kind(*k);
            case E::Bowl: return pick_bowl(k);
            case E::Knock:
            case E::Splat: return pick_push_kind(*k);
            default: return false;
        }
    }
    switch (goal.ev) {
        case E::Scan:
        case E::Belt:
        case E::Cashier: return g_.round.aisle == Aisle::Checkout && pick_ride();
        case E::Topple:
        case E::Combo30: return pick_push();
        case E::Pyramid:
        case E::MelonBoss: return pick_display(0);
        case E::Melons: return pick_display(1);
        case E::Eat:
        case E::Sugar2: return pick_goal_snack(std::nullopt) || pick_push_kind(ItemKind::Candy);
        case E::Flour: return pick_push_kind(ItemKind::Flour);
        case E::Freeze3:
        case E::Grandma: return pick_crowd(goal.ev == E::Grandma);
        case E::Bowl: return pick_bowl(std::nullopt);
        // To hide from a hunt there has to be one: wreck things under a shopper's nose.
        case E::FreezerHide:
            return g_.round.aisle == Aisle::Frozen && g_.mum.state != MumState::Hunt && pick_bowl(std::nullopt);
        case E::Splat:
            for (const Item& it : g_.round.items)
                if (it.alive && it.shelf && it.disp < 0 && item_def(it.kind).splat) return pick_push_kind(it.kind);
            return false;
        default: return false;
    }
}

bool Autopilot::pick_ride() {
    task_ = Task::Ride;
    head_for(RIDE_ON, {});
    task_t_ = 14.0f;
    return true;
}

bool Autopilot::pick_goal_snack(std::optional<ItemKind> kind) {
    if (g_.toddler.chew_t > 0.0f) return false;
    int best = -1;
    float best_d = GOAL_SNACK_R;
    for (std::size_t i = 0; i < g_.round.items.size(); ++i) {
        const Item& it = g_.round.items[i];
        if (!it.alive || it.shelf || item_def(it.kind).edible <= 0) continue;
        if (kind && it.kind != *kind) continue;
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
    task_t_ = 5.0f;
    return true;
}

// Pushes over the standing section with the most of a kind; a nearer one wins a close call.
bool Autopilot::pick_push_kind(ItemKind kind) {
    struct Sec {
        Vec2 sum;
        int n = 0;
        int of_kind = 0;
        Vec2 face;
    };
    std::map<int, Sec> secs;
    for (const Item& it : g_.round.items) {
        if (!it.alive || !it.shelf || it.pend >= 0.0f || it.disp >= 0) continue;
        Sec& s = secs[it.sec];
        s.sum += it.p;
        ++s.n;
        s.of_kind += it.kind == kind;
        s.face = it.face;
    }
    int best = -1;
    float best_score = 0.0f;
    Vec2 at, face;
    for (const auto& [id, s] : secs) {
        if (s.of_kind == 0 || s.n < 2) continue;
        Vec2 spot = s.sum / static_cast<float>(s.n) + s.face * 34.0f;
        float score = static_cast<float>(s.of_kind) - dist(spot, g_.toddler.pp) / 400.0f;
        if (best < 0 || score > best_score) {
            best = id;
            best_score = score;
            at = spot;
            face = s.face;
        }
    }
    if (best < 0) return false;
    task_ = Task::Push;
    sec_ = best;
    head_for(at, -face);
    task_t_ = 8.0f;
    return true;
}

// Pushes over a section with a shopper browsing in front of it, so the groceries fly into them.
bool Autopilot::pick_bowl(std::optional<ItemKind> kind) {
    std::map<int, std::pair<Vec2, int>> secs;
    std::map<int, Vec2> faces;
    std::map<int, bool> has_kind;
    for (const Item& it : g_.round.items) {
        if (!it.alive || !it.shelf || it.pend >= 0.0f || it.disp >= 0) continue;
        auto& [sum, n] = secs[it.sec];
        sum += it.p;
        ++n;
        faces[it.sec] = it.face;
        has_kind[it.sec] = has_kind[it.sec] || !kind || it.kind == *kind;
    }
    int best = -1;
    float best_d = BOWL_REACH;
    Vec2 at;
    for (const auto& [id, s] : secs) {
        if (s.second < 3 || !has_kind[id]) continue;
        Vec2 spot = s.first / static_cast<float>(s.second) + faces[id] * 34.0f;
        for (const Shopper& sh : g_.crowd.shoppers) {
            if (!awake(sh) || sh.state == ShopperState::Slip) continue;
            float d = dist(sh.p, spot);
            if (d < best_d) {
                best_d = d;
                best = id;
                at = spot;
            }
        }
    }
    if (best < 0) return kind ? pick_push_kind(*kind) : false;
    task_ = Task::Push;
    sec_ = best;
    head_for(at, -faces[best]);
    task_t_ = 8.0f;
    return true;
}

// Walks up to the biggest knot of shoppers (or to Grandma, who hands out sweets).
bool Autopilot::pick_crowd(bool grandma) {
    int best = -1, best_n = grandma ? 0 : 2;
    for (std::size_t i = 0; i < g_.crowd.shoppers.size(); ++i) {
        const Shopper& s = g_.crowd.shoppers[i];
        if (!awake(s)) continue;
        if (grandma) {
            if (s.ty->kind == ShopperKind::Grandma) best = static_cast<int>(i);
            continue;
        }
        int n = 0;
        for (const Shopper& o : g_.crowd.shoppers) n += awake(o) && dist(o.p, s.p) < CROWD_R;
        if (n > best_n) {
            best_n = n;
            best = static_cast<int>(i);
        }
    }
    if (best < 0) return false;
    task_ = Task::Crowd;
    crowd_ = best;
    head_for(g_.crowd.shoppers[static_cast<std::size_t>(best)].p, {});
    task_t_ = 7.0f;
    return true;
}

// Goals that do not wait for the current task to end: a spray that is on now, a Code Brown
// ready for Mum.
void Autopilot::goal_interrupt() {
    if (task_ != Task::Mist && wants(GoalEvent::Mist) && g_.hazards.mist.t > 0.5f && g_.round.aisle == Aisle::Produce) {
        const Rect z = mist_zone(g_.hazards);
        const Vec2 spot{LANE_MID[g_.hazards.mist.side == 0 ? 0 : 1], z.centre().y};
        if (dist(spot, g_.toddler.pp) < (g_.hazards.mist.t - 0.4f) * RUN_SPEED) {
            task_ = Task::Mist;
            head_for(spot, {});
            task_t_ = g_.hazards.mist.t + 0.5f;
        }
    }
    if (task_ != Task::Crowd && g_.toddler.belly >= 100.0f && wants(GoalEvent::BrownMum) &&
        dist(g_.mum.p, g_.toddler.pp) > BROWN_MUM_R) {
        task_ = Task::Crowd;
        crowd_ = -1;
        head_for(g_.mum.p, {});
        task_t_ = 8.0f;
    }
}

// Follows a goal's moving target: a shopper or Mum walks on.
void Autopilot::goal_follow() {
    if (task_ != Task::Crowd) return;
    Vec2 p = g_.mum.p;
    if (crowd_ >= 0) {
        std::size_t i = static_cast<std::size_t>(crowd_);
        if (i >= g_.crowd.shoppers.size()) return;
        p = g_.crowd.shoppers[i].p;
    }
    if (dist(p, dest_) > 60.0f) head_for(p, {});
}

bool Autopilot::goal_done() const {
    switch (task_) {
        case Task::Ride: return arrived_ && (g_.toddler.pp.y < RIDE_OFF_Y || !BELT.contains(g_.toddler.pp));
        case Task::Mist: return g_.hazards.mist.t <= 0.0f;
        case Task::Crowd: {
            if (crowd_ < 0) return g_.toddler.belly < 100.0f;
            std::size_t i = static_cast<std::size_t>(crowd_);
            return i >= g_.crowd.shoppers.size() || !awake(g_.crowd.shoppers[i]) ||
                   dist(g_.crowd.shoppers[i].p, g_.toddler.pp) < 90.0f;
        }
        default: return true;
    }
}

bool Autopilot::goal_busy() const { return task_ == Task::Ride || task_ == Task::Mist; }

bool Autopilot::hide_in_freezer(Vec2& wish) const {
    if (g_.round.aisle != Aisle::Frozen) return false;
    const bool left = g_.toddler.pp.x < 360.0f;
    const bool pressed = left ? g_.toddler.pp.x < FREEZER_X[0] : g_.toddler.pp.x > FREEZER_X[1];
    // Against the freezer: let go and be a frozen pea until she gives up.
    wish = pressed ? Vec2{} : Vec2{left ? -1.0f : 1.0f, 0.0f};
    return true;
}

Vec2 Autopilot::glide(Vec2 wish, float dt) {
    if (g_.round.aisle != Aisle::Frozen || !wants(GoalEvent::Skate) || wish.length() < 0.01f) {
        gliding_ = false;
        return wish;
    }
    const float v = g_.toddler.pv.length();
    if (gliding_) {
        if (v > GLIDE_TO) return {};
        gliding_ = false;
    } else if (v > GLIDE_FROM && rng_.real() < GLIDE_RATE * dt) {
        gliding_ = true;
        return {};
    }
    return wish;
}

bool Autopilot::hold_brown() const {
    // Save it for Mum, or for a crowd, while there is time to get there.
    if (round_len(g_.modes) - g_.round.elapsed < 12.0f) return false;
    if (wants(GoalEvent::BrownMum)) return dist(g_.mum.p, g_.toddler.pp) > BROWN_MUM_R;
    return false;
}

bool Autopilot::hold_scream(int near, bool tattler) const {
    // Wanting Mum to hunt, let the tattletales run and tell her.
    if (wants(GoalEvent::FreezerHide) && g_.round.aisle == Aisle::Frozen && g_.round.elapsed > 15.0f) return true;
    if (tattler || !wants(GoalEvent::Freeze3)) return false;
    int awake_n = 0;
    for (const Shopper& s : g_.crowd.shoppers) awake_n += awake(s);
    // Wait for a third one when there are three about.
    return near < 3 && awake_n >= 3;
}

bool Autopilot::off_belt(Vec2& wish) const {
    if (g_.round.aisle != Aisle::Checkout || !BELT.contains(g_.toddler.pp)) return false;
    wish = {g_.toddler.pp.x < BELT.centre().x ? -1.0f : 1.0f, 0.0f};
    return true;
}
