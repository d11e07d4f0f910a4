// The walkway plan: two lanes joined by four cross aisles. Routes are fixed
// patterns through one lane and one cross aisle; there is no path search.
#include <algorithm>
#include <cmath>

#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/mess.h"

namespace {
constexpr float WALKER_R = 18.0f;
constexpr float ARRIVE_R = 8.0f;
constexpr float HONEY_SLOW = 0.35f;

// One follower for every walker record; only Mum's record steers a trolley.
template <class W>
void follow(const Game& g, W& w, float spd, float dt) {
    if (w.route.empty()) return;
    if (in_honey(g.mess, w.p)) spd *= HONEY_SLOW;
    Vec2 d = w.route.front() - w.p;
    float l = d.length();
    // Reaching a waypoint takes the whole frame; the next one is headed for on the following call.
    // The return also keeps l at 8 or more for the division below.
    if (l < ARRIVE_R) {
        w.route.erase(w.route.begin());
        return;
    }
    Vec2 u = d / l;
    w.p = collide(g.round, w.p + u * std::min(spd * dt, l), WALKER_R, false);
    w.dir = u;
    if constexpr (requires { w.cart; }) w.cart = u;
    w.ph += dt * spd * 0.06f;
}
}  // namespace

std::vector<Vec2> route(const RoundState& round, Vec2 a, Vec2 b) {
    std::vector<Vec2> out;
    route_into(round, a, b, out);
    return out;
}

// The old contents of out are dropped but its capacity is kept, and it comes back with at least
// one point. The start is not put in as a waypoint of its own.
void route_into(const RoundState& round, Vec2 a, Vec2 b, std::vector<Vec2>& out) {
    out.clear();
    if (clear_path(round, a, b)) {
        out.push_back(b);
        return;
    }
    // Takes the cross aisle with the least up-and-down walking, the earlier one on a tie. Going
    // from y 300 to 900, one at 800 would score 600 and one at 1000 would score 800.
    float cy = CROSS_Y[0];
    for (float y : CROSS_Y)
        if (std::fabs(a.y - y) + std::fabs(b.y - y) < std::fabs(a.y - cy) + std::fabs(b.y - cy)) cy = y;

    Vec2 cand[5];
    int n = 0;
    if (std::fabs(a.y - cy) > 50.0f) {
        float ax = lane_clamp(a.x);
        cand[n++] = {ax, a.y};
        cand[n++] = {ax, cy};
    }
    if (std::fabs(b.y - cy) > 50.0f) {
        float bx = lane_clamp(b.x);
        cand[n++] = {bx, cy};
        cand[n++] = {bx, b.y};
    }
    cand[n++] = b;

    Vec2 prev = a;
    for (int k = 0; k < n; ++k) {
        // Points that barely move are dropped, as when a walker already stands in its lane; if
        // that leaves none, b is added after the loop.
        if (dist(cand[k], prev) <= 1.0f) continue;
        out.push_back(cand[k]);
        prev = cand[k];
    }
    if (out.empty()) out.push_back(b);
}

void walk_route(Game& g, Mum& w, float spd, float dt) { follow(g, w, spd, dt); }
void walk_route(Game& g, Shopper& w, float spd, float dt) { follow(g, w, spd, dt); }
void walk_route(Game& g, Mop& w, float spd, float dt) { follow(g, w, spd, dt); }

// Keeps a walker of radius 18 clear of the walls and the middle shelves: 300 becomes 280, and 280
// + 18 stays short of the island's edge at 300. Exactly 360 goes right, to 440.
float lane_clamp(float x) { return x < 360.0f ? std::clamp(x, 90.0f, 280.0f) : std::clamp(x, 440.0f, 630.0f); }

Vec2 lane_point(Game& g) {
    float x = LANE_X[g.rng.integer() % 2];
    float off = static_cast<float>(g.rng.range(-70.0, 70.0));
    float y = static_cast<float>(g.rng.range(260.0, 1940.0));
    return {x + off, y};
}

Vec2 nearest_exit(Vec2 p) {
    Vec2 best = EXITS[0];
    for (Vec2 e : EXITS)
        if (dist(e, p) < dist(best, p)) best = e;
    return best;
}

// A shopper with a job takes nothing from the generator; the others use three draws in lane_point.
Vec2 next_spot(Game& g, const Shopper& s) {
    if (s.job >= 0) return restock_spot(g.round, s.job);
    return lane_point(g);
}
