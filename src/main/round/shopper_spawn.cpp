// Who walks in, and where from. The draws here are part of a seeded set-up, so
// their order is fixed: type, exit, salt, walk phase, life, then the first spot.
#include <utility>

#include "content/round_room.h"
#include "content/store_layout.h"
#include "main/game.h"

const ShopperType& Game::pick_shopper_type() {
    // Security only turns up once Mum is properly suspicious.
    auto allowed = [this](const ShopperType& t) { return t.kind != ShopperKind::Security || suspicion >= 35.0f; };
    float total = 0.0f;
    const ShopperType* last = nullptr;
    for (const ShopperType& t : shopper_types())
        if (allowed(t)) total += t.w, last = &t;
    float r = static_cast<float>(rng.real()) * total;
    for (const ShopperType& t : shopper_types()) {
        if (!allowed(t)) continue;
        r -= t.w;
        if (r <= 0.0f) return t;
    }
    return *last;
}

Shopper Game::new_walker() {
    Shopper s;
    if (!spent_walkers.empty()) {
        s.route.swap(spent_walkers.back().route);
        s.say.swap(spent_walkers.back().say);
        spent_walkers.pop_back();
        s.route.clear();
        s.say.clear();
    }
    return s;
}

void Game::spend_walker(Shopper& s) {
    if (spent_walkers.size() >= WALKERS_ROOM) return;
    Shopper& kept = spent_walkers.emplace_back();
    kept.route.swap(s.route);
    kept.say.swap(s.say);
}

void Game::spawn_shopper() {
    Shopper s = new_walker();
    s.ty = &pick_shopper_type();
    Vec2 exit = EXITS[rng.pick_index(4)];
    s.salt = rng.integer() % 900;
    s.ph = static_cast<float>(rng.real() * 6.0);
    s.life = static_cast<float>(rng.range(35.0, 60.0));
    Vec2 dest = lane_point();
    s.p = exit;
    s.state = ShopperState::Walk;
    s.dir = exit.x < 0.0f ? Vec2{1, 0} : Vec2{-1, 0};
    route_into(exit, dest, s.route);
    shoppers.push_back(std::move(s));
}
