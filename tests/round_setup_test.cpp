// Setting up a round: what it resets, what it keeps, and which draws it makes in which order.
#include <gtest/gtest.h>

#include "test_game.h"

namespace {
// Leaves every round variable in a state no fresh round has.
void dirty(Game& g) {
    g.new_badges = {"x"};
    g.elapsed = g.end_t = 9.0f;
    g.outcome = Outcome::Busted;
    g.spawn_t = 0.5f;
    g.cam_y = 77.0f;
    g.chaos = 5000.0f;
    g.combo = 12;
    g.combo_t = 1.0f;
    g.stars = 2;
    g.stats["knocked"] = 40;
    g.stats["angels"] = 2;
    g.list_i = 4;
    g.recent = {{1.0f, 2.0f}};
    g.pa.s = "Cleanup!";
    g.pa.t = 2.0f;
    g.stamps.resize(1);
    g.pops.resize(2);
    g.parts.resize(3);
    g.hitstop = g.slowmo = 1.0f;
    g.tiers_hit = {10};
    g.pp = {500, 500};
    g.pv = {9, 9};
    g.belly = 80.0f;
    g.scream_cd = g.scream_t = g.guilty_t = g.sugar_t = g.chew_t = 1.0f;
    g.brown_hold = 1.0f;
    g.brown_idx = 2;
    g.sweep_cd = g.stomp_t = g.charge = 1.0f;
    g.charge_sec = 3;
    g.pushing = true;
    g.gag_self = g.brainfreeze_t = g.skate_acc = g.belt_acc = g.scan_cd = 1.0f;
    g.slicks.resize(1);
    g.clouds.resize(1);
    g.flours.resize(1);
    g.rings.resize(1);
    g.damages = 12.0f;
    g.suspicion = 60.0f;
    g.mum.state = MumState::Hunt;
    g.mum.p = {1, 1};
    g.strikes = 2;
    g.timeout_t = 1.0f;
    g.noodle_used = true;
    g.chat_i = 3;
    g.last_crime = "eating";
    g.crimes["eating"] = 2;
    g.mist.next = 0.0f;
    g.cashier.cd = 0.0f;
    g.mist_acc = 1.0f;
    g.hid_this_hunt = true;
    g.restock_q = {3};
    g.empty_t[3] = 1.0f;
    g.restock_scan = 1.0f;
    g.mop.p = {1, 1};
    g.prizes.resize(1);
    g.prize_cd = 0.0f;
    g.power = Power::Magnet;
    g.power_t = 3.0f;
    g.boosts = {Boost::Butter};
    g.picking = {Boost::Keeper};
    g.dominoes = {{1, 0.2f}};
    g.spin_run = g.spin_t = g.spin_cd = 1.0f;
    g.dad.present = true;
    g.tut_looks = 2;
    g.tut_warned = true;
    g.finale = true;
    g.twist = Twist::Sale;
    g.daily_run_date = "2026-01-01";
    g.daily_scored = true;
    g.joy_idx = 1;
    g.reset_armed = true;
    // Kept by set-up: the toddler's facing, walk phase, speed and the landing-sound throttle.
    g.pface = -1.0f;
    g.walk_ph = 2.5f;
    g.pspeed = 33.0f;
    g.last_move = {0, 1};
    g.land_cd = 0.3f;
}
}  // namespace

TEST(RoundSetup, StartRoundResetsTheRoundAndKeepsOnlyWhatItShould) {
    TestRig rig;
    Game& g = rig.g();
    g.rounds_played = 5;
    g.vh = 1280.0f;
    dirty(g);
    g.start_round();

    EXPECT_EQ(g.screen, Screen::Intro);
    EXPECT_TRUE(g.new_badges.empty());
    EXPECT_EQ(g.elapsed + g.end_t + g.chaos + g.combo_t, 0.0f);
    EXPECT_EQ(g.combo, 0);
    EXPECT_EQ(g.outcome, Outcome::None);
    EXPECT_FLOAT_EQ(g.spawn_t, 2.0f);
    // 17 counters in their order, then the two of powers and boosts; nothing left over.
    std::vector<std::string> names;
    for (const auto& [name, n] : g.stats.entries()) {
        names.push_back(name);
        EXPECT_EQ(n, 0) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"knocked", "eaten", "slips", "frozen", "browns", "screams", "tattles",
                                               "splats", "spotted", "topples", "deniable", "close", "restocks",
                                               "cleaned", "goals", "bowls", "viral", "powers", "boosts"}));
    EXPECT_EQ(g.stars, 0);
    EXPECT_EQ(g.list_i, 0);
    EXPECT_TRUE(g.recent.empty() && g.stamps.empty() && g.pops.empty() && g.parts.empty() && g.tiers_hit.empty());
    EXPECT_EQ(g.pa.s, "");
    EXPECT_EQ(g.pa.t, 0.0f);
    EXPECT_GE(g.pa_idle, 22.0f);
    EXPECT_LE(g.pa_idle, 30.0f);
    EXPECT_EQ(g.hitstop + g.slowmo, 0.0f);
    EXPECT_EQ(g.goals.size(), 3u);
    EXPECT_EQ(g.pp, (Vec2{185, 1900}));
    EXPECT_EQ(g.pv, (Vec2{0, 0}));
    EXPECT_EQ(g.belly + g.scream_cd + g.scream_t + g.guilty_t + g.sugar_t + g.chew_t, 0.0f);
    EXPECT_EQ(g.brown_hold, -1.0f);
    EXPECT_EQ(g.brown_idx, -1);
    EXPECT_EQ(g.sweep_cd + g.stomp_t + g.charge, 0.0f);
    EXPECT_EQ(g.charge_sec, -1);
    EXPECT_FALSE(g.pushing);
    EXPECT_EQ(g.gag_self + g.brainfreeze_t + g.skate_acc + g.belt_acc + g.scan_cd, 0.0f);
    EXPECT_TRUE(g.slicks.empty() && g.clouds.empty() && g.flours.empty() && g.rings.empty());
    EXPECT_EQ(g.damages, 0.0f);
    EXPECT_EQ(g.suspicion, 0.0f);
    EXPECT_EQ(g.mum.state, MumState::Browse);
    EXPECT_EQ(g.mum.p, (Vec2{535, 1880}));
    EXPECT_FLOAT_EQ(g.mum.timer, 6.0f);
    EXPECT_EQ(g.strikes, 0);
    EXPECT_EQ(g.timeout_t, 0.0f);
    EXPECT_FALSE(g.noodle_used);
    EXPECT_FALSE(g.chat_arc.empty());
    EXPECT_EQ(g.chat_i, 0);
    EXPECT_EQ(g.last_crime, "existing");
    EXPECT_TRUE(g.crimes.empty());
    EXPECT_EQ(g.shoppers.size(), 2u);
    EXPECT_FLOAT_EQ(g.mist.next, 8.0f);
    EXPECT_FLOAT_EQ(g.cashier.cd, 4.0f);
    EXPECT_TRUE(g.fog.empty());
    EXPECT_EQ(g.mist_acc, 0.0f);
    EXPECT_FALSE(g.hid_this_hunt);
    EXPECT_TRUE(g.restock_q.empty() && g.empty_t.empty());
    EXPECT_EQ(g.restock_scan, 0.0f);
    EXPECT_EQ(g.mop.p, (Vec2{535, 160}));
    EXPECT_TRUE(g.prizes.empty() && g.boosts.empty() && g.picking.empty() && g.dominoes.empty());
    EXPECT_FLOAT_EQ(g.prize_cd, 6.0f);
    EXPECT_EQ(g.power, std::nullopt);
    EXPECT_EQ(g.power_t + g.spin_run + g.spin_t + g.spin_cd, 0.0f);
    EXPECT_FALSE(g.tut);
    EXPECT_EQ(g.tut_looks, 0);
    EXPECT_FALSE(g.tut_warned);
    EXPECT_FALSE(g.finale);
    EXPECT_EQ(g.twist, std::nullopt);
    EXPECT_EQ(g.daily_run_date, "");
    EXPECT_FALSE(g.daily_scored);
    EXPECT_EQ(g.joy_idx, -1);
    EXPECT_FALSE(g.reset_armed);
    // The toddler would sit at mid-view (1900 - 640), but the camera stops at the store's end.
    EXPECT_FLOAT_EQ(g.cam_y, 2200.0f - 1280.0f);

    EXPECT_EQ(g.pface, -1.0f);
    EXPECT_EQ(g.walk_ph, 2.5f);
    EXPECT_EQ(g.pspeed, 33.0f);
    EXPECT_EQ(g.last_move, (Vec2{0, 1}));
    EXPECT_EQ(g.land_cd, 0.3f);
}

TEST(RoundSetup, TripLegsCarryStrikesAndBoostsAndTheFinaleStartsHunting) {
    struct Case {
        int leg;
        int strikes, boosts, list_i;
        bool finale;
        float len;
    };
    const Case cases[] = {
        {0, 2, 0, 0, false, 120.0f},
        {1, 2, 1, 3, false, 120.0f},
        {2, 2, 1, 6, true, 30.0f},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.g();
        g.rounds_played = 5;
        g.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
        g.run.leg = c.leg;
        g.strikes = 2;
        g.boosts = {Boost::Lucky};
        g.start_round();
        EXPECT_EQ(g.aisle, g.run.legs[static_cast<std::size_t>(c.leg)]) << c.leg;
        EXPECT_EQ(g.strikes, c.strikes) << c.leg;
        EXPECT_EQ(static_cast<int>(g.boosts.size()), c.boosts) << c.leg;
        EXPECT_EQ(g.list_i, c.list_i) << c.leg;
        EXPECT_EQ(g.finale, c.finale) << c.leg;
        EXPECT_FLOAT_EQ(g.round_len(), c.len) << c.leg;
        if (c.finale) {
            EXPECT_EQ(g.mum.p, (Vec2{535, 300}));
            EXPECT_EQ(g.mum.state, MumState::Hunt);
            EXPECT_FLOAT_EQ(g.mum.timer, 7.0f);
            EXPECT_FLOAT_EQ(g.suspicion, 100.0f);
            EXPECT_FALSE(g.mum.line.empty());
        }
    }
}

TEST(RoundSetup, APartyRoundRepeatsItsSetUpWhateverWasDrawnBefore) {
    // Two phones that have drawn different things before the party round.
    TestRig a(1), b(2);
    for (int i = 0; i < 17; ++i) b.g().rng.next_u32();
    for (TestRig* r : {&a, &b}) {
        Game& g = r->g();
        g.rounds_played = 5;
        g.perk = "snacker";
        g.goals_done = {"peekaboo"};
        g.party.players = 2;
        g.party.aisle = Aisle::Frozen;
        g.party.seed = 4242;
        g.start_round();
        EXPECT_EQ(g.aisle, Aisle::Frozen);
        EXPECT_EQ(g.perk_in_play(), std::nullopt);
        EXPECT_FALSE(g.tut);
        EXPECT_FALSE(g.dad.present);
    }
    Game& ga = a.g();
    Game& gb = b.g();
    // The reseed comes before the first draw of set-up.
    EXPECT_EQ(ga.pa_idle, static_cast<float>(Rng(4242).range(22.0, 30.0)));
    EXPECT_EQ(ga.pa_idle, gb.pa_idle);
    ASSERT_EQ(ga.goals.size(), gb.goals.size());
    for (std::size_t i = 0; i < ga.goals.size(); ++i) EXPECT_EQ(ga.goals[i].g.id, gb.goals[i].g.id);
    EXPECT_EQ(ga.chat_arc, gb.chat_arc);
    ASSERT_EQ(ga.fog.size(), 14u);
    EXPECT_EQ(ga.fog.back().v, gb.fog.back().v);
    ASSERT_EQ(ga.items.size(), gb.items.size());
    for (std::size_t i = 0; i < ga.items.size(); ++i) ASSERT_EQ(ga.items[i].salt, gb.items[i].salt) << i;
    ASSERT_EQ(ga.shoppers.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ga.shoppers[i].ty, gb.shoppers[i].ty);
        EXPECT_EQ(ga.shoppers[i].salt, gb.shoppers[i].salt);
        EXPECT_EQ(ga.shoppers[i].life, gb.shoppers[i].life);
        EXPECT_EQ(ga.shoppers[i].route, gb.shoppers[i].route);
    }
    EXPECT_EQ(ga.rng.state(), gb.rng.state());
}

TEST(RoundSetup, DadComesToAThirdOfFreeRoundsAndAlwaysToTheTripsSecondLeg) {
    struct Case {
        const char* what;
        Aisle aisle;
        int rounds_played;
        int trip_leg;  // -1: not a trip
        double lo, hi;
    };
    const Case cases[] = {
        {"free round", Aisle::Zindle, 3, -1, 0.27, 0.43},
        {"checkout", Aisle::Checkout, 9, -1, 0.0, 0.0},
        {"new player", Aisle::Zindle, 2, -1, 0.0, 0.0},
        {"trip leg 1", Aisle::Zindle, 9, 1, 1.0, 1.0},
        {"trip leg 0", Aisle::Zindle, 9, 0, 0.0, 0.0},
    };
    const int n = 300;
    for (const Case& c : cases) {
        TestRig rig(31);
        Game& g = rig.g();
        int came = 0;
        for (int i = 0; i < n; ++i) {
            g.rounds_played = c.rounds_played;
            g.aisle = c.aisle;
            if (c.trip_leg >= 0) {
                g.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
                g.run.leg = c.trip_leg;
            }
            g.start_round();
            if (g.dad.present) {
                ++came;
                EXPECT_EQ(g.dad.p, (Vec2{598, 1100}));
                EXPECT_EQ(g.dad.state, DadState::Sports);
                EXPECT_GE(g.dad.timer, 6.0f);
                EXPECT_LE(g.dad.timer, 10.0f);
            }
        }
        double share = static_cast<double>(came) / n;
        EXPECT_GE(share, c.lo) << c.what;
        EXPECT_LE(share, c.hi) << c.what;
    }
}

TEST(RoundSetup, EndingARound) {
    TestRig rig;
    Game& g = rig.free_round();
    g.screen = Screen::Play;
    g.goals = {{g.goal_by_id("nowit"), 0, false}};
    g.joy_idx = 0;
    g.brown_hold = 1.0f;
    g.slowmo = 1.0f;
    g.end_round(Outcome::Checkout);
    EXPECT_EQ(g.outcome, Outcome::Checkout);
    EXPECT_FLOAT_EQ(g.end_t, 2.4f);
    EXPECT_EQ(g.joy_idx, -1);
    EXPECT_EQ(g.brown_hold, -1.0f);
    EXPECT_EQ(g.slowmo, 0.0f);
    // No one told on the toddler: Zero Witnesses completes.
    EXPECT_TRUE(g.goals[0].done);
    ASSERT_FALSE(rig.audio.played.empty());
    EXPECT_EQ(rig.audio.played.back().name, "checkout");

    rig.free_round();
    g.screen = Screen::Play;
    g.goals = {{g.goal_by_id("nowit"), 0, false}};
    g.stats["tattles"] = 1;
    g.mum.p = {535, 1880};
    g.pp = {535, 1580};
    g.end_round(Outcome::Busted);
    EXPECT_EQ(g.outcome, Outcome::Busted);
    EXPECT_FALSE(g.goals[0].done);
    EXPECT_EQ(g.mum.state, MumState::Hunt);
    EXPECT_EQ(g.mum.dir, (Vec2{0, -1}));
    EXPECT_FALSE(g.mum.line.empty());
    EXPECT_FLOAT_EQ(g.shake, 22.0f);
    EXPECT_EQ(rig.audio.played.back().name, "caught");
}

TEST(RoundSetup, SetUpDrawsInItsFixedOrder) {
    // Replays a party round's draws on a generator of our own: the fog blobs (x, y, radius,
    // x speed, y speed), then one salt per item in store order, then the two shoppers, and
    // nothing after them.
    TestRig rig;
    Game& g = rig.g();
    g.rounds_played = 5;
    g.party.players = 2;
    g.party.aisle = Aisle::Frozen;
    g.party.seed = 99;
    g.start_round();
    ASSERT_EQ(g.fog.size(), 14u);

    Rng r(99);
    // The first draws are the idle announcement, the goal shuffles and the chat arc; skip to the fog.
    int skipped = 0;
    for (Rng probe = r; static_cast<float>(probe.range(0.0, 720.0)) != g.fog[0].p.x; r = probe) ASSERT_LT(++skipped, 200);
    for (const FogBlob& b : g.fog) {
        EXPECT_EQ(static_cast<float>(r.range(0.0, 720.0)), b.p.x);
        EXPECT_EQ(static_cast<float>(r.range(0.0, 2200.0)), b.p.y);
        EXPECT_EQ(static_cast<float>(r.range(90.0, 170.0)), b.r);
        EXPECT_EQ(static_cast<float>(r.range(-14.0, 14.0)), b.v.x);
        EXPECT_EQ(static_cast<float>(r.range(-6.0, 6.0)), b.v.y);
    }
    for (const Item& it : g.items) ASSERT_EQ(r.integer() % 997, it.salt);
    for (const Shopper& s : g.shoppers) {
        r.real();         // type
        r.pick_index(4);  // entrance
        EXPECT_EQ(r.integer() % 900, s.salt);
        EXPECT_EQ(static_cast<float>(r.real() * 6.0), s.ph);
        EXPECT_EQ(static_cast<float>(r.range(35.0, 60.0)), s.life);
        r.integer();  // lane
        r.real();     // x offset
        r.real();     // y
    }
    EXPECT_EQ(r.state(), g.rng.state());
}

TEST(RoundSetup, ADailyRoundIsScoredOnlyOncePerDate) {
    struct Case {
        std::string last_scored;
        bool scored;
    };
    for (const Case& c : {Case{"", true}, Case{"2026-12-29", true}, Case{"2026-12-30", false}}) {
        TestRig rig;  // today is 2026-12-30
        Game& g = rig.g();
        g.rounds_played = 0;
        g.perk = "snacker";
        g.daily_date = c.last_scored;
        g.daily = true;
        g.start_round();
        EXPECT_EQ(g.daily_run_date, "2026-12-30");
        EXPECT_EQ(g.daily_scored, c.scored) << c.last_scored;
        // Perks, the tutorial and Dad stay out of the shared round, even for a new player.
        EXPECT_EQ(g.perk_in_play(), std::nullopt);
        EXPECT_FALSE(g.tut);
        EXPECT_EQ(g.screen, Screen::Intro);
        EXPECT_FALSE(g.dad.present);
    }
}
