// Who walks in, and where from. The draws here are part of a seeded set-up, so
// their order is fixed: type, exit, salt, walk phase, life, then the first spot.
#include <utility>

#include "content/round_room.h"
#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"

const ShopperType& pick_shopper_type(Game& g) {
    // Security only turns up once Mum is properly suspicious.
    auto allowed = [&g](const ShopperType& t) { return t.kind != ShopperKind::Security || g.mum_watch.suspicion >= 35.0f; };
    float total = 0.0f;
    const ShopperType* last = nullptr;
    for (const ShopperType& t : shopper_types())
        if (allowed(t)) total += t.w, last = &t;
    float r = static_cast<float>(g.rng.real()) * total;
    for (const ShopperType& t : shopper_types()) {
        if (!allowed(t)) continue;
        r -= t.w;
        if (r <= 0.0f) return t;
    }
    return *last;
}

Shopper new_walker(Game& g) {
    Shopper s;
    if (!g.crowd.spent_walkers.empty()) {
        s.route.swap(g.crowd.spent_walkers.back().route);
        s.say.swap(g.crowd.spent_walkers.back().say);
        g.crowd.spent_walkers.pop_back();
        s.route.clear();
        s.say.clear();
    }
    return s;
}

void spend_walker(Game& g, Shopper& s) {
    if (g.crowd.spent_walkers.size() >= WALKERS_ROOM) return;
    Shopper& kept = g.crowd.spent_walkers.emplace_back();
    kept.route.swap(s.route);
    kept.say.swap(s.say);
}

void spawn_shopper(Game& g) {
    Shopper s = new_walker(g);
    s.ty = &pick_shopper_type(g);
    Vec2 exit = EXITS[g.rng.pick_index(4)];
    s.salt = g.rng.integer() % 900;
    s.ph = static_cast<float>(g.rng.real() * 6.0);
    s.life = static_cast<float>(g.rng.range(35.0, 60.0));
    Vec2 dest = lane_point(g);
    s.p = exit;
    s.state = ShopperState::Walk;
    s.dir = exit.x < 0.0f ? Vec2{1, 0} : Vec2{-1, 0};
    route_into(g.round, exit, dest, s.route);
    g.crowd.shoppers.push_back(std::move(s));
}
