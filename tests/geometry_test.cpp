/*
 * Pins down walking, sight and collision in the store with hand-worked coordinates. Results are
 * turned into short rounded strings, so one table can hold points, routes, numbers and yes/no
 * answers, and a failure prints readable values. The table calls the geometry functions directly;
 * the later tests move walkers along routes with walk_route and check that next_spot draws from
 * the random generator in a fixed order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/store_layout.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "test_game.h"

namespace {
// Rounds to two decimals so that float noise does not break the string comparisons.
std::string show(Vec2 p) {
    std::ostringstream o;
    o << '(' << std::round(p.x * 100) / 100 << ',' << std::round(p.y * 100) / 100 << ')';
    return o.str();
}
std::string show(const std::vector<Vec2>& ps) {
    std::string s;
    for (Vec2 p : ps) s += (s.empty() ? "" : " ") + show(p);
    return s;
}
std::string show(bool b) { return b ? "true" : "false"; }
std::string show(float f) {
    std::ostringstream o;
    o << std::round(f * 100) / 100;
    return o.str();
}

// Spans x 300 to 420 and y 260 to 740. The expected values below follow from these edges.
const Rect TOP_ISLAND{300, 260, 120, 480};
}  // namespace

// The worked examples of the walkway plan, against a real zindle store.
TEST(Geometry, WorkedExamples) {
    TestRig rig;
    Game& g = rig.free_round();
    struct Case {
        const char* what;
        std::function<std::string()> got;
        std::string want;
    };
    // Each case holds a function that runs only in the loop at the end, all against the same
    // round.
    const std::vector<Case> cases = {
        {"same lane, nothing between: just the goal",
         [&] {
             return show(route(g.round, {185, 500}, {185, 700}));
         },
         "(185,700)"},
        {"blocked by the top island: aisle 800, end duplicates dropped",
         [&] {
             // The aisle with the smallest vertical detour wins: 800 costs 300 + 200 = 500, while
             // 150 costs 350 + 450 = 800.
             return show(route(g.round, {185, 500}, {535, 600}));
         },
         "(185,800) (535,800) (535,600)"},
        {"equal sums keep the higher aisle",
         [&] {
             // Both aisles cost 325 + 325 = 650 here, and the tie goes to the one with the smaller
             // y.
             return show(route(g.round, {185, 475}, {535, 475}));
         },
         "(185,150) (535,150) (535,475)"},
        {"start near the cross aisle gets no lane legs",
         [&] {
             // The start is only 20 from the aisle at 800, so the walker heads across at once
             // instead of first stepping to (185,800).
             return show(route(g.round, {185, 780}, {535, 500}));
         },
         "(535,800) (535,500)"},
        {"goal near the cross aisle gets no lane legs",
         [&] {
             return show(route(g.round, {185, 500}, {535, 790}));
         },
         "(185,800) (535,790)"},
        {"out to the top-left door",
         [&] {
             return show(route(g.round, {185, 300}, EXITS[0]));
         },
         "(185,150) (-40,150)"},
        {"clear path must keep 12 off a solid",
         [&] {
             // x 290 passes 10 from the island's left edge at 300, inside the margin of 12.
             return show(clear_path(g.round, {290, 200}, {290, 1000}));
         },
         "false"},
        {"clear path beside the island it starts next to",
         [&] {
             // The same 10 gap is accepted here because the walk begins beside the island;
             // otherwise a walker standing there could never find a clear path.
             return show(clear_path(g.round, {290, 300}, {290, 700}));
         },
         "true"},
        {"corner graze hits",
         [&] {
             // The segment meets the corner (300,260) exactly halfway along. Shifted left by 1, as
             // in the near miss below, it passes at x 299 and returns -1.
             return show(seg_hit({280, 280}, {320, 240}, TOP_ISLAND));
         },
         "0.5"},
        {"sight along a corner graze is blocked",
         [&] {
             return show(los(g.round, {280, 280}, {320, 240}));
         },
         "false"},
        {"displays never block sight",
         [&] {
             return show(los(g.round, {360, 20}, {360, 140}));
         },
         "true"},
        {"near miss of a corner",
         [&] {
             return show(seg_hit({279, 280}, {319, 240}, TOP_ISLAND));
         },
         "-1"},
        {"segment starting inside",
         [&] {
             return show(seg_hit({350, 500}, {500, 500}, TOP_ISLAND));
         },
         "0"},
        {"zero-length segment inside a shelf",
         [&] {
             return show(seg_hit({350, 500}, {350, 500}, TOP_ISLAND));
         },
         "0"},
        {"zero-length segment outside",
         [&] {
             return show(seg_hit({250, 500}, {250, 500}, TOP_ISLAND));
         },
         "-1"},
        {"sight from a point to itself",
         [&] {
             return show(los(g.round, {185, 500}, {185, 500}));
         },
         "true"},
        {"equidistant exit: the first",
         [&] {
             // y 1105 lies midway between 150 and 2060, and x 360 midway between -40 and 760, so
             // only the order of the exits decides.
             return show(nearest_exit({360, 1105}));
         },
         "(-40,150)"},
        {"nearest exit bottom right",
         [&] {
             return show(nearest_exit({500, 2000}));
         },
         "(760,2060)"},
        {"centre inside, equal left/right: out the left",
         [&] {
             // The centre is 60 from both side edges. Going left puts it one radius outside: 300 -
             // 18 = 282.
             return show(collide(g.round, {360, 500}, 18, false));
         },
         "(282,500)"},
        {"exactly touching is not moved",
         [&] {
             return show(collide(g.round, {282, 500}, 18, false));
         },
         "(282,500)"},
        {"overlap pushed out along the line",
         [&] {
             // The nearest point is the corner (300,260), about 14.1 away, so the circle is pushed
             // along that diagonal until it is 20 off.
             return show(collide(g.round, {290, 250}, 20, false));
         },
         show(Vec2{300, 260} + Vec2{-10, -10}.unit() * 20)},
        {"no bounds: a walker may stand at a door",
         [&] {
             return show(collide(g.round, {-40, 150}, 18, false));
         },
         "(-40,150)"},
        {"bounds clamp first",
         [&] {
             return show(collide(g.round, {-40, 150}, 18, true));
         },
         "(18,150)"},
        {"lane clamp left", [&] { return show(lane_clamp(20)); }, "90"},
        {"lane clamp: 360 belongs to the right", [&] { return show(lane_clamp(360)); }, "440"},
        {"lane clamp right", [&] { return show(lane_clamp(700)); }, "630"},
        {"cone: on top of the viewer",
         [&] {
             // The point is 0.5 away and far outside the narrow angle, yet counts as seen: this
             // close, direction is ignored.
             return show(in_cone({0, 0}, {1, 0}, 100, 0.1f, {-0.3f, 0.4f}));
         },
         "true"},
        {"cone: at the range, ahead",
         [&] {
             // The facing vector has length 5, so callers need not pass a unit vector.
             return show(in_cone({0, 0}, {5, 0}, 100, 0.5f, {100, 0}));
         },
         "true"},
        {"cone: at the range, behind",
         [&] {
             return show(in_cone({0, 0}, {1, 0}, 100, 0.5f, {-100, 0}));
         },
         "false"},
        {"cone: past the range",
         [&] {
             // A half-angle of 3.2 exceeds pi and admits any direction, leaving the range alone to
             // reject the point.
             return show(in_cone({0, 0}, {1, 0}, 100, 3.2f, {100.5f, 0}));
         },
         "false"},
        {"cone: just inside the half-angle, y down turns positive",
         [&] {
             return show(in_cone({0, 0}, {1, 0}, 100, 0.9f, {50 * std::cos(0.89f), 50 * std::sin(0.89f)}));
         },
         "true"},
        {"cone: just outside the half-angle",
         [&] {
             return show(in_cone({0, 0}, {1, 0}, 100, 0.9f, {50 * std::cos(0.91f), -50 * std::sin(0.91f)}));
         },
         "false"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got(), c.want) << c.what;
}

TEST(Geometry, WalkerFollowsItsRouteWithoutOvershooting) {
    TestRig rig;
    Game& g = rig.free_round();
    Mum& m = g.mum;
    m.p = {185, 500};
    m.route = {{185, 510}, {185, 600}};
    walk_route(g, m, 100, 0.2f);  // 20 units wanted, 10 to the waypoint
    EXPECT_EQ(show(m.p), "(185,510)");
    EXPECT_EQ(show(m.cart), "(0,1)");
    // The walking phase advances by the full 20 units wanted, not by the 10 actually covered.
    EXPECT_NEAR(m.ph, 0.2f * 100 * 0.06f, 1e-5f);
    // Reaching a waypoint and dropping it take separate steps, so the route still held both points
    // until now.
    walk_route(g, m, 100, 0.2f);  // arrival step: the waypoint goes, nobody moves
    EXPECT_EQ(m.route.size(), 1u);
    EXPECT_EQ(show(m.p), "(185,510)");

    // Not held inside the world: the mop-bot walks out through the door.
    Mop& bot = g.crowd.mop;
    bot.p = {40, 150};
    bot.route = {EXITS[0]};
    // The door is 80 away at 3.75 a step, so 100 steps leave plenty to arrive and drop the
    // waypoint.
    for (int i = 0; i < 100; ++i) walk_route(g, bot, 75, 0.05f);
    EXPECT_TRUE(bot.route.empty());
    EXPECT_LT(bot.p.x, -30.0f);
    EXPECT_EQ(show(bot.dir), "(-1,0)");

    // Pressed against a shelf, a walker stays out of it and keeps trying.
    Shopper s;
    s.p = {270, 500};
    s.route = {{450, 500}};
    // The goal lies beyond the island. The walker is held one radius from its edge, 300 - 18 =
    // 282, and keeps its waypoint instead of giving up.
    for (int i = 0; i < 50; ++i) walk_route(g, s, 120, 0.05f);
    EXPECT_EQ(show(s.p), "(282,500)");
    EXPECT_EQ(s.route.size(), 1u);
}

TEST(Geometry, LanePointsDrawThreeNumbersAndStayInTheLanes) {
    TestRig rig;
    Game& g = rig.free_round();
    for (int i = 0; i < 300; ++i) {
        // A copy of the generator predicts the point: lane, then offset, then y. Drawing in
        // another order, or one number more or less, makes the point or the final state differ.
        Rng copy = g.rng;
        float lane = LANE_X[copy.integer() % 2];
        float off = static_cast<float>(copy.range(-70.0, 70.0));
        float y = static_cast<float>(copy.range(260.0, 1940.0));
        Shopper s;  // no job: a lane point
        Vec2 p = next_spot(g, s);
        ASSERT_EQ(show(p), show(Vec2{lane + off, y}));
        ASSERT_EQ(g.rng.state(), copy.state());
        for (const Rect& r : g.round.solids) ASSERT_FALSE(r.contains(p)) << show(p);
    }
    Shopper crew;
    crew.job = 3;
    // A shopper with a job goes to its restock spot, and must leave the generator untouched.
    Rng before = g.rng;
    EXPECT_EQ(show(next_spot(g, crew)), show(restock_spot(g.round, 3)));
    EXPECT_EQ(g.rng.state(), before.state());
}
