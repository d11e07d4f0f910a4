// Setting up a round: what it resets, what it keeps, and which draws it makes in which order.
#include <gtest/gtest.h>

#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "test_game.h"

namespace {
// Leaves every round variable in a state no fresh round has.
void dirty(Game& g) {
    // A field that start_round forgets keeps the value given here and fails its check in the first
    // test, so a new round variable needs both a line here and a check there.
    g.progress.new_badges = {Badge::Gary};
    g.round.elapsed = g.round.end_t = 9.0f;
    g.round.outcome = Outcome::Busted;
    g.round.spawn_t = 0.5f;
    g.round.cam_y = 77.0f;
    g.score.chaos = 5000.0f;
    g.score.combo = 12;
    g.score.combo_t = 1.0f;
    g.score.stars = 2;
    g.score.stats[Stat::Knocked] = 40;
    g.score.stats[Stat::Angels] = 2;
    g.score.list_i = 4;
    g.score.recent = {{1.0f, 2.0f}};
    g.score.pa.s = "Cleanup!";
    g.score.pa.t = 2.0f;
    g.score.stamps.resize(1);
    g.score.pops.resize(2);
    g.score.parts.resize(3);
    g.score.hitstop = g.score.slowmo = 1.0f;
    g.score.tiers_hit = {10};
    g.toddler.pp = {500, 500};
    g.toddler.pv = {9, 9};
    g.toddler.belly = 80.0f;
    g.toddler.scream_cd = g.toddler.scream_t = g.toddler.guilty_t = g.toddler.sugar_t = g.toddler.chew_t = 1.0f;
    // The idle value of this timer and of brown_idx is -1, not 0, so clearing them to zero would
    // not count as a reset.
    g.toddler.brown_hold = 1.0f;
    g.toddler.brown_idx = 2;
    g.toddler.sweep_cd = g.toddler.stomp_t = g.toddler.charge = 1.0f;
    g.toddler.charge_sec = 3;
    g.toddler.pushing = true;
    g.toddler.gag_self = g.toddler.brainfreeze_t = g.toddler.skate_acc = g.toddler.belt_acc = g.toddler.scan_cd = 1.0f;
    g.mess.slicks.resize(1);
    g.mess.clouds.resize(1);
    g.mess.flours.resize(1);
    g.mess.rings.resize(1);
    g.mess.damages = 12.0f;
    g.mum_watch.suspicion = 60.0f;
    g.mum.state = MumState::Hunt;
    g.mum.p = {1, 1};
    g.mum_watch.strikes = 2;
    g.mum_watch.timeout_t = 1.0f;
    g.mum_watch.noodle_used = true;
    g.mum_watch.chat_i = 3;
    g.mum_watch.last_crime = "eating";
    g.mum_watch.crimes["eating"] = 2;
    g.score.stats[Stat::Stolen] = 2;
    g.score.stats[Stat::Angels] = 1;
    g.score.stats[Stat::Knocked] = 9;
    // Zero is the stale value here: a fresh round is expected to hold 8 for mist.next and 4 for
    // cashier.cd.
    g.hazards.mist.next = 0.0f;
    g.hazards.cashier.cd = 0.0f;
    g.hazards.mist_acc = 1.0f;
    g.hazards.hid_this_hunt = true;
    g.crowd.restock_q = {3};
    g.crowd.empty_t[3] = 1.0f;
    g.crowd.restock_scan = 1.0f;
    g.crowd.mop.p = {1, 1};
    g.powers.prizes.resize(1);
    // Stale at 0 as well, since a fresh round starts this countdown at 6.
    g.powers.prize_cd = 0.0f;
    g.powers.power = Power::Magnet;
    g.powers.power_t = 3.0f;
    g.powers.boosts = {Boost::Butter};
    g.powers.picking = {Boost::Keeper};
    g.powers.dominoes = {{1, 0.2f}};
    g.powers.spin_run = g.powers.spin_t = g.powers.spin_cd = 1.0f;
    g.crowd.dad.present = true;
    g.round.tut_looks = 2;
    g.round.tut_warned = true;
    g.modes.finale = true;
    g.modes.twist = Twist::Sale;
    g.modes.daily_run_date = "2026-01-01";
    g.modes.daily_scored = true;
    g.input.joy_idx = 1;
    g.progress.reset_armed = true;
    // Kept by set-up: the toddler's facing, walk phase, speed and the landing-sound throttle.
    g.toddler.pface = -1.0f;
    // The first test compares the kept fields with the same literals, so a value changed here must
    // change there too.
    g.toddler.walk_ph = 2.5f;
    g.toddler.pspeed = 33.0f;
    g.toddler.last_move = {0, 1};
    g.mess.land_cd = 0.3f;
}
}  // namespace

// Dirties the game, starts one free round, then checks the fields that must be fresh and, last,
// the five that must survive. Fields filled by a random draw are checked by range, by size or for
// not being empty.
TEST(RoundSetup, StartRoundResetsTheRoundAndKeepsOnlyWhatItShould) {
    TestRig rig;
    Game& g = rig.g();
    // With no rounds played this would be the tutorial, which skips Screen::Intro and gives Mum
    // another first timer.
    g.progress.rounds_played = 5;
    // The height makes the camera limit matter: mid-view would put cam_y at 1900 - 640 = 1260, but
    // the store ends at 2200 - 1280 = 920. A much taller store or a toddler starting higher up
    // would leave the limit untested.
    g.shell.vh = 1280.0f;
    dirty(g);
    start_round(g);

    EXPECT_EQ(g.shell.screen, Screen::Intro);
    EXPECT_TRUE(g.progress.new_badges.empty());
    // Summing works as a check because dirty gives each of these a positive value: one left over
    // makes the total non-zero, and none can cancel another.
    EXPECT_EQ(g.round.elapsed + g.round.end_t + g.score.chaos + g.score.combo_t, 0.0f);
    EXPECT_EQ(g.score.combo, 0);
    EXPECT_EQ(g.round.outcome, Outcome::None);
    EXPECT_FLOAT_EQ(g.round.spawn_t, 2.0f);
    // Every counter at 0, in the table's order, the ones counted last round among them.
    std::vector<std::string> names;
    // Walking the table checks both that each counter is zero and, through the names gathered,
    // that no counter was added, dropped or moved without this list being updated.
    for (Stat s : g.score.stats) {
        names.emplace_back(name_of(s));
        EXPECT_EQ(g.score.stats.get(s), 0) << name_of(s);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"knocked", "eaten", "slips", "frozen", "browns", "screams", "tattles",
                                               "splats", "spotted", "topples", "deniable", "close", "restocks",
                                               "cleaned", "goals", "bowls", "viral", "powers", "boosts", "angels",
                                               "stolen"}));
    EXPECT_EQ(g.score.stars, 0);
    EXPECT_EQ(g.score.list_i, 0);
    EXPECT_TRUE(g.score.recent.empty() && g.score.stamps.empty() && g.score.pops.empty() && g.score.parts.empty() &&
                g.score.tiers_hit.empty());
    EXPECT_EQ(g.score.pa.s, "");
    EXPECT_EQ(g.score.pa.t, 0.0f);
    // The delay to the next idle announcement is drawn anew for each round, so only its range
    // holds for any seed.
    EXPECT_GE(g.score.pa_idle, 22.0f);
    EXPECT_LE(g.score.pa_idle, 30.0f);
    EXPECT_EQ(g.score.hitstop + g.score.slowmo, 0.0f);
    EXPECT_EQ(g.score.goals.size(), 3u);
    EXPECT_EQ(g.toddler.pp, (Vec2{185, 1900}));
    EXPECT_EQ(g.toddler.pv, (Vec2{0, 0}));
    EXPECT_EQ(g.toddler.belly + g.toddler.scream_cd + g.toddler.scream_t + g.toddler.guilty_t + g.toddler.sugar_t +
                  g.toddler.chew_t,
              0.0f);
    EXPECT_EQ(g.toddler.brown_hold, -1.0f);
    EXPECT_EQ(g.toddler.brown_idx, -1);
    EXPECT_EQ(g.toddler.sweep_cd + g.toddler.stomp_t + g.toddler.charge, 0.0f);
    EXPECT_EQ(g.toddler.charge_sec, -1);
    EXPECT_FALSE(g.toddler.pushing);
    EXPECT_EQ(
        g.toddler.gag_self + g.toddler.brainfreeze_t + g.toddler.skate_acc + g.toddler.belt_acc + g.toddler.scan_cd,
        0.0f);
    EXPECT_TRUE(g.mess.slicks.empty() && g.mess.clouds.empty() && g.mess.flours.empty() && g.mess.rings.empty());
    EXPECT_EQ(g.mess.damages, 0.0f);
    EXPECT_EQ(g.mum_watch.suspicion, 0.0f);
    EXPECT_EQ(g.mum.state, MumState::Browse);
    // Mum's usual start near the bottom of the store; the trip's finale puts her at y 300 instead.
    EXPECT_EQ(g.mum.p, (Vec2{535, 1880}));
    EXPECT_FLOAT_EQ(g.mum.timer, 6.0f);
    EXPECT_EQ(g.mum_watch.strikes, 0);
    EXPECT_EQ(g.mum_watch.timeout_t, 0.0f);
    EXPECT_FALSE(g.mum_watch.noodle_used);
    // Which arc is drawn depends on the seed, so it is enough that there is one and that it is
    // read from its first line.
    EXPECT_FALSE(g.mum_watch.chat_arc.empty());
    EXPECT_EQ(g.mum_watch.chat_i, 0);
    // With no crime committed yet the field holds a default text, not an empty one.
    EXPECT_EQ(g.mum_watch.last_crime, "existing");
    EXPECT_TRUE(g.mum_watch.crimes.empty());
    EXPECT_EQ(g.crowd.shoppers.size(), 2u);
    EXPECT_FLOAT_EQ(g.hazards.mist.next, 8.0f);
    EXPECT_FLOAT_EQ(g.hazards.cashier.cd, 4.0f);
    // This round is not in the Frozen aisle; the tests below expect 14 fog blobs there.
    EXPECT_TRUE(g.hazards.fog.empty());
    EXPECT_EQ(g.hazards.mist_acc, 0.0f);
    EXPECT_FALSE(g.hazards.hid_this_hunt);
    EXPECT_TRUE(g.crowd.restock_q.empty() && g.crowd.empty_t.empty());
    EXPECT_EQ(g.crowd.restock_scan, 0.0f);
    EXPECT_EQ(g.crowd.mop.p, (Vec2{535, 160}));
    EXPECT_TRUE(g.powers.prizes.empty() && g.powers.boosts.empty() && g.powers.picking.empty() &&
                g.powers.dominoes.empty());
    EXPECT_FLOAT_EQ(g.powers.prize_cd, 6.0f);
    EXPECT_EQ(g.powers.power, std::nullopt);
    EXPECT_EQ(g.powers.power_t + g.powers.spin_run + g.powers.spin_t + g.powers.spin_cd, 0.0f);
    EXPECT_FALSE(g.round.tut);
    EXPECT_EQ(g.round.tut_looks, 0);
    EXPECT_FALSE(g.round.tut_warned);
    EXPECT_FALSE(g.modes.finale);
    EXPECT_EQ(g.modes.twist, std::nullopt);
    // The date belongs to daily rounds only, so a free round has to clear the one left by an
    // earlier daily.
    EXPECT_EQ(g.modes.daily_run_date, "");
    EXPECT_FALSE(g.modes.daily_scored);
    EXPECT_EQ(g.input.joy_idx, -1);
    EXPECT_FALSE(g.progress.reset_armed);
    // The toddler would sit at mid-view (1900 - 640), but the camera stops at the store's end.
    EXPECT_FLOAT_EQ(g.round.cam_y, 2200.0f - 1280.0f);

    // Exact comparison is right for these floats, since nothing may be computed on them: set-up
    // has to leave them alone.
    EXPECT_EQ(g.toddler.pface, -1.0f);
    EXPECT_EQ(g.toddler.walk_ph, 2.5f);
    EXPECT_EQ(g.toddler.pspeed, 33.0f);
    EXPECT_EQ(g.toddler.last_move, (Vec2{0, 1}));
    EXPECT_EQ(g.mess.land_cd, 0.3f);
}

// Runs the three legs of a trip separately, each with the same strikes and boosts left over, and
// compares what start_round keeps, which shopping-list position it picks and when the finale
// begins.
TEST(RoundSetup, TripLegsCarryStrikesAndBoostsAndTheFinaleStartsHunting) {
    // One row per leg: the leg index set before the round, then what start_round must leave
    // behind.
    struct Case {
        int leg;
        int strikes, boosts, list_i;
        bool finale;
        float len;
    };
    // Strikes stay at 2 even on leg 0, where a free round would clear them, while boosts are
    // dropped on leg 0 and kept afterwards. The list position is three entries per leg, so leg 2
    // starts at 2 * 3 = 6.
    const Case cases[] = {
        {0, 2, 0, 0, false, 120.0f},
        {1, 2, 1, 3, false, 120.0f},
        {2, 2, 1, 6, true, 30.0f},
    };
    for (const Case& c : cases) {
        // A new rig for each leg keeps the finale or boosts of one case from leaking into the
        // next.
        TestRig rig;
        Game& g = rig.g();
        g.progress.rounds_played = 5;
        // A filled list of legs is what makes this a trip; no other switch is set.
        g.modes.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
        g.modes.run.leg = c.leg;
        // Stands for what an earlier leg left behind, so the checks can tell carried from cleared.
        g.mum_watch.strikes = 2;
        g.powers.boosts = {Boost::Lucky};
        start_round(g);
        // The aisle comes from the list of legs, not from a choice made beforehand.
        EXPECT_EQ(g.round.aisle, g.modes.run.legs[static_cast<std::size_t>(c.leg)]) << c.leg;
        EXPECT_EQ(g.mum_watch.strikes, c.strikes) << c.leg;
        EXPECT_EQ(static_cast<int>(g.powers.boosts.size()), c.boosts) << c.leg;
        EXPECT_EQ(g.score.list_i, c.list_i) << c.leg;
        EXPECT_EQ(g.modes.finale, c.finale) << c.leg;
        EXPECT_FLOAT_EQ(round_len(g.modes), c.len) << c.leg;
        // Only the last leg changes Mum's start: she is at the far end, already hunting with full
        // suspicion and with a line to say, instead of browsing near the toddler.
        if (c.finale) {
            EXPECT_EQ(g.mum.p, (Vec2{535, 300}));
            EXPECT_EQ(g.mum.state, MumState::Hunt);
            EXPECT_FLOAT_EQ(g.mum.timer, 7.0f);
            EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 100.0f);
            EXPECT_FALSE(g.mum.line.empty());
        }
    }
}

// Gives two games with different random histories the same party settings and checks that their
// set-up agrees, from the first draw to the final generator state.
TEST(RoundSetup, APartyRoundRepeatsItsSetUpWhateverWasDrawnBefore) {
    // Two phones that have drawn different things before the party round.
    TestRig a(1), b(2);
    // Different seeds already separate the two generators; the extra draws also put them at
    // different positions, so only a reseed in start_round can bring them together.
    for (int i = 0; i < 17; ++i) b.g().rng.next_u32();
    for (TestRig* r : {&a, &b}) {
        Game& g = r->g();
        g.progress.rounds_played = 5;
        // A perk is worn on purpose: the check below shows that it stays owned but out of play in
        // a party round.
        g.shop.perk = Perk::Sticky;
        g.progress.goals_done = {"peekaboo"};
        // Two players make this a party round, and the aisle and seed below are what the phones
        // share.
        g.modes.party.players = 2;
        g.modes.party.aisle = Aisle::Frozen;
        g.modes.party.seed = 4242;
        start_round(g);
        EXPECT_EQ(g.round.aisle, Aisle::Frozen);
        EXPECT_EQ(perk_in_play(g), std::nullopt);
        EXPECT_FALSE(g.round.tut);
        EXPECT_FALSE(g.crowd.dad.present);
    }
    Game& ga = a.g();
    Game& gb = b.g();
    // The reseed comes before the first draw of set-up.
    EXPECT_EQ(ga.score.pa_idle, static_cast<float>(Rng(4242).range(22.0, 30.0)));
    EXPECT_EQ(ga.score.pa_idle, gb.score.pa_idle);
    // Sizes are asserted before the loops index both lists, because an EXPECT would go on and read
    // past the shorter one.
    ASSERT_EQ(ga.score.goals.size(), gb.score.goals.size());
    for (std::size_t i = 0; i < ga.score.goals.size(); ++i) EXPECT_EQ(ga.score.goals[i].g.id, gb.score.goals[i].g.id);
    EXPECT_EQ(ga.mum_watch.chat_arc, gb.mum_watch.chat_arc);
    ASSERT_EQ(ga.hazards.fog.size(), 14u);
    // Blobs are drawn one after another from the same stream, so a last blob that agrees means
    // that the draws before it kept in step too.
    EXPECT_EQ(ga.hazards.fog.back().v, gb.hazards.fog.back().v);
    ASSERT_EQ(ga.round.items.size(), gb.round.items.size());
    for (std::size_t i = 0; i < ga.round.items.size(); ++i)
        ASSERT_EQ(ga.round.items[i].salt, gb.round.items[i].salt) << i;
    ASSERT_EQ(ga.crowd.shoppers.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ga.crowd.shoppers[i].ty, gb.crowd.shoppers[i].ty);
        EXPECT_EQ(ga.crowd.shoppers[i].salt, gb.crowd.shoppers[i].salt);
        EXPECT_EQ(ga.crowd.shoppers[i].life, gb.crowd.shoppers[i].life);
        EXPECT_EQ(ga.crowd.shoppers[i].route, gb.crowd.shoppers[i].route);
    }
    // Equal states mean both games used the same number of draws, so whatever is drawn later in
    // the round starts level as well.
    EXPECT_EQ(ga.rng.state(), gb.rng.state());
}

// Starts 300 rounds per case and compares the share in which Dad turned up with the case's bounds,
// checking his place, state and timer whenever he is there.
TEST(RoundSetup, DadComesToAThirdOfFreeRoundsAndAlwaysToTheTripsSecondLeg) {
    struct Case {
        const char* what;
        Aisle aisle;
        int rounds_played;
        int trip_leg;  // -1: not a trip
        // Both ends are allowed values, so 0 to 0 means not once and 1 to 1 means every time.
        double lo, hi;
    };
    // A third of 300 is 100, and the free-round bounds accept 81 to 129 visits. The rows for 2 and
    // 3 rounds played sit on either side of the point where Dad starts to appear.
    const Case cases[] = {
        {"free round", Aisle::Zindle, 3, -1, 0.27, 0.43},
        {"checkout", Aisle::Checkout, 9, -1, 0.0, 0.0},
        {"new player", Aisle::Zindle, 2, -1, 0.0, 0.0},
        {"trip leg 1", Aisle::Zindle, 9, 1, 1.0, 1.0},
        {"trip leg 0", Aisle::Zindle, 9, 0, 0.0, 0.0},
    };
    const int n = 300;
    for (const Case& c : cases) {
        // One rig serves all 300 rounds, so its generator runs on from round to round. A rig made
        // inside the loop would repeat the same draw each time and give a share of 0 or 1.
        TestRig rig(31);
        Game& g = rig.g();
        int came = 0;
        for (int i = 0; i < n; ++i) {
            // Set again before each start, so that every round begins from the case's values
            // whatever the last set-up left.
            g.progress.rounds_played = c.rounds_played;
            g.round.aisle = c.aisle;
            if (c.trip_leg >= 0) {
                g.modes.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
                g.modes.run.leg = c.trip_leg;
            }
            start_round(g);
            if (g.crowd.dad.present) {
                ++came;
                EXPECT_EQ(g.crowd.dad.p, (Vec2{598, 1100}));
                EXPECT_EQ(g.crowd.dad.state, DadState::Sports);
                EXPECT_GE(g.crowd.dad.timer, 6.0f);
                EXPECT_LE(g.crowd.dad.timer, 10.0f);
            }
        }
        // The cast matters: with two ints, 100 / 300 would be 0.
        double share = static_cast<double>(came) / n;
        EXPECT_GE(share, c.lo) << c.what;
        EXPECT_LE(share, c.hi) << c.what;
    }
}

// Ends one round at the checkout and one with a bust, on the same rig, and checks the goal, Mum,
// the sound and the input left behind by each.
TEST(RoundSetup, EndingARound) {
    TestRig rig;
    Game& g = rig.free_round();
    g.shell.screen = Screen::Play;
    // Replaces the goals that were dealt, so the result depends only on the one about tattling,
    // which starts out not done.
    g.score.goals = {{goal_row("nowit"), 0, false}};
    // A finger on the stick, a running hold and slow motion are all live here; the end of the
    // round has to let go of each.
    g.input.joy_idx = 0;
    g.toddler.brown_hold = 1.0f;
    g.score.slowmo = 1.0f;
    end_round(g, Outcome::Checkout);
    EXPECT_EQ(g.round.outcome, Outcome::Checkout);
    EXPECT_FLOAT_EQ(g.round.end_t, 2.4f);
    EXPECT_EQ(g.input.joy_idx, -1);
    EXPECT_EQ(g.toddler.brown_hold, -1.0f);
    EXPECT_EQ(g.score.slowmo, 0.0f);
    // No one told on the toddler: Zero Witnesses completes.
    EXPECT_TRUE(g.score.goals[0].done);
    // back() on an empty list is undefined, so this one has to stop the test.
    ASSERT_FALSE(rig.audio.played.empty());
    EXPECT_EQ(rig.audio.played.back().name, "checkout");

    // The reference g is used again without being taken anew, so free_round must restart the rig's
    // own game rather than make another.
    rig.free_round();
    g.shell.screen = Screen::Play;
    g.score.goals = {{goal_row("nowit"), 0, false}};
    // One tattle is enough to keep the goal from completing, in contrast to the round above.
    g.score.stats[Stat::Tattles] = 1;
    // The toddler stands straight above Mum, 1880 - 1580 = 300 away, so the direction she turns to
    // must be exactly (0, -1).
    g.mum.p = {535, 1880};
    g.toddler.pp = {535, 1580};
    end_round(g, Outcome::Busted);
    EXPECT_EQ(g.round.outcome, Outcome::Busted);
    EXPECT_FALSE(g.score.goals[0].done);
    EXPECT_EQ(g.mum.state, MumState::Hunt);
    EXPECT_EQ(g.mum.dir, (Vec2{0, -1}));
    EXPECT_FALSE(g.mum.line.empty());
    EXPECT_FLOAT_EQ(g.shell.shake, 22.0f);
    EXPECT_EQ(rig.audio.played.back().name, "caught");
}

// Changing, adding or moving a draw in set-up breaks this test, and with it any party seed or
// daily round that relies on the old order.
TEST(RoundSetup, SetUpDrawsInItsFixedOrder) {
    // Replays a party round's draws on a generator of our own: the fog blobs (x, y, radius,
    // x speed, y speed), then one salt per item in store order, then the two shoppers, and
    // nothing after them.
    TestRig rig;
    Game& g = rig.g();
    g.progress.rounds_played = 5;
    g.modes.party.players = 2;
    g.modes.party.aisle = Aisle::Frozen;
    g.modes.party.seed = 99;
    start_round(g);
    // The search below compares against fog[0], so an empty fog must stop the test here.
    ASSERT_EQ(g.hazards.fog.size(), 14u);

    // The seed must be the party seed above, since start_round reseeds with it before its first
    // draw.
    Rng r(99);
    // The first draws are the idle announcement, the goal shuffles and the chat arc; skip to the fog.
    int skipped = 0;
    // The probe is a copy that tries one draw ahead. On a mismatch r moves on by that draw; on a
    // match r stays just before it, so the loop below draws the first blob's x again. The cap ends
    // the search if the value never turns up.
    for (Rng probe = r; static_cast<float>(probe.range(0.0, 720.0)) != g.hazards.fog[0].p.x; r = probe)
        ASSERT_LT(++skipped, 200);
    // The five draws must stay in this order; swapping two would give each the other's number and
    // shift nothing else.
    for (const FogBlob& b : g.hazards.fog) {
        EXPECT_EQ(static_cast<float>(r.range(0.0, 720.0)), b.p.x);
        EXPECT_EQ(static_cast<float>(r.range(0.0, 2200.0)), b.p.y);
        EXPECT_EQ(static_cast<float>(r.range(90.0, 170.0)), b.r);
        EXPECT_EQ(static_cast<float>(r.range(-14.0, 14.0)), b.v.x);
        EXPECT_EQ(static_cast<float>(r.range(-6.0, 6.0)), b.v.y);
    }
    // Integer draws are compared before the remainder could hide anything but multiples of 997,
    // and a single extra draw per item would put all later salts out.
    for (const Item& it : g.round.items) ASSERT_EQ(r.integer() % 997, it.salt);
    // Draws whose results are not compared are still made, because leaving one out would shift
    // every value after it.
    for (const Shopper& s : g.crowd.shoppers) {
        r.real();         // type
        r.pick_index(4);  // entrance
        EXPECT_EQ(r.integer() % 900, s.salt);
        EXPECT_EQ(static_cast<float>(r.real() * 6.0), s.ph);
        EXPECT_EQ(static_cast<float>(r.range(35.0, 60.0)), s.life);
        r.integer();  // lane
        r.real();     // x offset
        r.real();     // y
    }
    // Matching states prove that the replay made as many draws as set-up did, so nothing was drawn
    // after the last shopper.
    EXPECT_EQ(r.state(), g.rng.state());
}

// Starts a daily round with three different dates of the last scored one; the round is playable
// each time, and only the scored flag differs.
TEST(RoundSetup, ADailyRoundIsScoredOnlyOncePerDate) {
    struct Case {
        std::string last_scored;
        bool scored;
    };
    // The rows are never scored, scored the day before and scored on the rig's own day; only the
    // last one turns scoring off.
    for (const Case& c : {Case{"", true}, Case{"2026-12-29", true}, Case{"2026-12-30", false}}) {
        TestRig rig;  // today is 2026-12-30
        Game& g = rig.g();
        // Zero rounds would bring the tutorial in a free round, so the checks below show that the
        // daily round takes precedence.
        g.progress.rounds_played = 0;
        g.shop.perk = Perk::Sticky;
        g.progress.daily_date = c.last_scored;
        g.modes.daily = true;
        start_round(g);
        EXPECT_EQ(g.modes.daily_run_date, "2026-12-30");
        EXPECT_EQ(g.modes.daily_scored, c.scored) << c.last_scored;
        // Perks, the tutorial and Dad stay out of the shared round, even for a new player.
        EXPECT_EQ(perk_in_play(g), std::nullopt);
        EXPECT_FALSE(g.round.tut);
        EXPECT_EQ(g.shell.screen, Screen::Intro);
        EXPECT_FALSE(g.crowd.dad.present);
    }
}
