// One step of one shopper: type quirks, clocks, the state branch, then noticing
// the toddler and slipping on spills.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/shopper_lines.h"
#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/mess.h"

namespace {
float lerp(float a, float b, float k) { return a + (b - a) * k; }

// The Mall Walker's lap of the store, corner by corner.
constexpr Vec2 LAP[4] = {{185, 260}, {185, 1940}, {535, 1940}, {535, 260}};
}  // namespace

void say(Shopper& s, std::string_view line) {
    s.say.assign(line);
    s.say_t = 2.0f;
}

void update_shopper(Game& g, Shopper& s, float dt) {
    const ShopperType& ty = *s.ty;
    float spd = ty.speed;
    if (ty.kind == ShopperKind::Security) {
        // The more suspicious Mum is, the keener the guard.
        spd *= lerp(0.8f, 1.7f, g.mum_watch.suspicion / 100.0f);
        s.vis = 200.0f + 180.0f * g.mum_watch.suspicion / 100.0f;
    }

    if (s.state == ShopperState::Walk || s.state == ShopperState::Browse) {
        if (ty.kind == ShopperKind::Grandma)
            grandma_gift(g, s, dt);
        else if (ty.kind == ShopperKind::Tyler)
            tyler_hunt(g, s, dt);
        else if (ty.kind == ShopperKind::MallWalker && s.state == ShopperState::Browse) s.timer = 0.0f;
    }

    s.say_t -= dt;
    s.slip_cd -= dt;
    s.life -= dt;

    if (s.state == ShopperState::Frozen) {
        s.timer -= dt;
        if (s.timer <= 0.0f) {
            s.state = ShopperState::Walk;
            route_into(g.round, s.p, next_spot(g, s), s.route);
            say(s, FORGOT[g.rng.pick_index(FORGOT.size())]);
        }
    } else if (s.state == ShopperState::Slip) {
        s.timer -= dt;
        // Falls over the way it faces; straight up or down falls to the right.
        float side = s.dir.x + 0.01f >= 0.0f ? 1.0f : -1.0f;
        float goal = std::numbers::pi_v<float> / 2.0f * side;
        s.rot += (goal - s.rot) * (1.0f - std::exp(-14.0f * dt));
        if (s.timer <= 0.0f) {
            s.state = ShopperState::Walk;
            s.rot = 0.0f;
            route_into(g.round, s.p, next_spot(g, s), s.route);
        }
    } else if (s.state == ShopperState::Film) {
        shopper_film(g, s, dt);
    } else if (s.state == ShopperState::Restock) {
        s.timer -= dt;
        s.ph += 6.0f * dt;
        if (s.timer <= 0.0f) {
            refill(g, s.job);
            s.job = -1;
            s.life = std::min(s.life, 8.0f);
            s.state = ShopperState::Walk;
            route_into(g.round, s.p, lane_point(g), s.route);
        }
    } else if (s.state == ShopperState::Browse) {
        shopper_browse(g, s, dt);
    } else if (s.state == ShopperState::Walk) {
        walk_route(g, s, spd, dt);
        if (s.route.empty()) shopper_walked(g, s);
    } else if (s.state == ShopperState::Tattle) {
        shopper_tattle(g, s, spd, dt);
    } else if (s.state == ShopperState::Leave || s.state == ShopperState::Flee) {
        walk_route(g, s, s.state == ShopperState::Flee ? spd * 1.9f : spd, dt);
        if (s.route.empty() || s.p.x < -30.0f || s.p.x > 750.0f) s.state = ShopperState::Gone;
    }

    shopper_notice(g, s, dt);

    if ((s.state == ShopperState::Walk || s.state == ShopperState::Browse || s.state == ShopperState::Leave || s.state == ShopperState::Tattle ||
         s.state == ShopperState::Restock) &&
        s.slip_cd <= 0.0f) {
        if (Slick* sl = slick_at(g, s.p)) {
            trip(g, s, 40.0f);
            use_slick(g, *sl);
        }
    }
}

void shopper_browse(Game& g, Shopper& s, float dt) {
    s.timer -= dt;
    const ShopperType& ty = *s.ty;
    if (s.say_t < -5.0f && g.rng.real() < 0.15 * dt) say(s, ty.chat[g.rng.pick_index(ty.chat.size())]);
    if (s.timer > 0.0f) return;
    if (s.life < 0.0f) {
        s.state = ShopperState::Leave;
        route_into(g.round, s.p, nearest_exit(s.p), s.route);
        return;
    }
    s.state = ShopperState::Walk;
    Vec2 dest = lane_point(g);
    if (ty.kind == ShopperKind::Security && g.mum_watch.suspicion > 45.0f) {
        // Closing in: somewhere near the toddler, but on the walkway. A spot inside a
        // shelf or past the wall could never be reached and would pin the guard there.
        float ox = static_cast<float>(g.rng.range(-160.0, 160.0));
        float oy = static_cast<float>(g.rng.range(-200.0, 200.0));
        dest = {lane_clamp(g.toddler.pp.x + ox), std::clamp(g.toddler.pp.y + oy, CROSS_Y[0], CROSS_Y[3])};
        say(s, ty.chat[g.rng.pick_index(ty.chat.size())]);
    }
    route_into(g.round, s.p, dest, s.route);
}

// The route ran out while walking: start a job, walk a lap or stop to browse.
void shopper_walked(Game& g, Shopper& s) {
    if (s.job >= 0) {
        Vec2 spot = restock_spot(g.round, s.job);
        if (dist(s.p, spot) > 30.0f) {
            route_into(g.round, s.p, spot, s.route);
            return;
        }
        s.state = ShopperState::Restock;
        s.timer = 2.6f;
        auto it = g.round.sections.find(s.job);
        if (it != g.round.sections.end() && !it->second.empty()) s.dir = -it->second.front().face;
        say(s, RESTOCK[g.rng.pick_index(RESTOCK.size())]);
        return;
    }
    if (s.ty->kind == ShopperKind::MallWalker && s.life > 0.0f) {
        s.lap_i = (s.lap_i + 1) % 4;
        if (s.lap_i == 0) {
            ++s.laps;
            say(s, "Lap " + std::to_string(11 + s.laps) + "!");
        }
        route_into(g.round, s.p, LAP[s.lap_i], s.route);
        return;
    }
    s.state = ShopperState::Browse;
    s.timer = static_cast<float>(g.rng.range(1.5, 3.5));
    // Turn to the shelf on the near side of the lane.
    bool left_half = s.p.x < 360.0f;
    bool low_band = std::fmod(s.p.x, 230.0f) < 115.0f;
    s.dir = left_half == low_band ? Vec2{-1, 0} : Vec2{1, 0};
}
