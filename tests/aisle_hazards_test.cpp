// The later aisles' hazards: freezers, fog, misters, the belt's scanner and the cashier.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/store_layout.h"
#include "sim/round/hazards.h"
#include "sim/round/mum.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "mum_scene.h"
#include "test_game.h"

namespace {
// Sets up one hazard at a time and steps it by hand, with chosen time steps, to check when it acts
// and when it must not. quiet gives a round in which Mum keeps browsing, stand puts the toddler
// somewhere with no movement or chewing left over, and goal_n reads how far a goal has come. Tests
// that want movement or chewing set it after stand, which would clear it. Many cases differ from a
// passing one in a single condition, so a failure points at that rule.
Game& quiet(TestRig& rig, const std::string& aisle) {
    Game& g = rig.quiet_round(aisle);
    g.round.elapsed = 30.0f;
    g.mum.p = {535, 150};
    g.mum.state = MumState::Browse;
    // Longer than the time any test here plays, so her browsing does not run out.
    g.mum.timer = 99.0f;
    return g;
}

// Clears what would make the toddler count as moving or chewing. Guilt, powers and the hold are
// left as they were.
void stand(Game& g, Vec2 p) {
    g.toddler.pp = p;
    g.toddler.pv = {};
    g.toddler.pspeed = 0.0f;
    g.toddler.last_move = {};
    g.toddler.chew_t = 0.0f;
}

int goal_n(const Game& g, const char* id) {
    for (const Goal& goal : g.score.goals)
        if (goal.g.id == id) return goal.n;
    // Not zero, so a goal missing from the list cannot pass for one without progress.
    return -1;
}
}  // namespace

TEST(Freezers, HideOnlyAStillToddlerPressedAgainstThemInFrozenFoods) {
    struct Case {
        const char* aisle;
        float x;
        bool chewing;
        bool moving;
        bool hidden;
    };
    // The chewing, steering and other-aisle rows reuse x 92, which hides in the first row, so only
    // the changed condition can explain the refusal.
    const Case cases[] = {
        {"frozen", 92, false, false, true},    // just above 90, against the left freezer
        {"frozen", 625, false, false, true},   // the right freezer
        {"frozen", 101, false, false, false},  // a step out from the wall
        {"frozen", 600, false, false, false},
        {"frozen", 92, true, false, false},    // chewing is evidence, even at a freezer
        {"frozen", 92, false, true, false},    // still steering
        {"zindle", 92, false, false, false},   // only Frozen Foods has freezers
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = quiet(rig, c.aisle);
        stand(g, {c.x, 1000});
        // Set after stand, which resets both chew_t and last_move.
        if (c.chewing) g.toddler.chew_t = 0.5f;
        if (c.moving) g.toddler.last_move = {0, 1};
        EXPECT_EQ(in_freezer(g), c.hidden) << c.aisle << " x " << c.x;
    }
}

TEST(Freezers, MumHuntingRightAtTheFreezerCannotSeeTheToddler) {
    // Both spots are about 282 units from Mum, so distance cannot explain the different results;
    // only x 625 is against the freezer.
    for (float x : {625.0f, 560.0f}) {
        MumScene s(380.0f, "frozen");
        s.g.mum.p = {600, 1880};
        stand(s.g, {x, 1600});  // within her shorter sight in the cold
        s.g.mum.state = MumState::Hunt;
        s.g.mum.timer = 3.0f;  // late in the hunt, being seen at all counts
        // She faces the toddler squarely, so her angle of view cannot be why she misses.
        s.g.mum.dir = (s.g.toddler.pp - s.g.mum.p).unit();
        for (int i = 0; i < 6; ++i) watch(s.g, s.g.mum, 0.1f);
        EXPECT_EQ(s.g.mum_watch.strikes, x > 620.0f ? 0 : 1) << x;
    }
}

TEST(Freezers, HidingPaysOncePerHunt) {
    TestRig rig;
    Game& g = quiet(rig, "frozen");
    g.score.goals = {Goal{goal_row("coldstore")}};
    g.score.goals[0].g.need = 3;  // so every payout shows
    g.mum.state = MumState::Hunt;
    // Updates once inside and once outside, so the second hiding in a hunt is a fresh entry and
    // not a continued stay.
    auto hide_and_leave = [&] {
        stand(g, {92, 1000});
        update_freezer_hide(g);
        stand(g, {200, 1000});
        update_freezer_hide(g);
    };
    hide_and_leave();
    hide_and_leave();
    // Two hidings in one hunt have to give one step of the goal and one pop.
    EXPECT_EQ(goal_n(g, "coldstore"), 1);
    EXPECT_EQ(std::count_if(g.score.pops.begin(), g.score.pops.end(),
                            [](const Pop& p) { return p.tag == PopTag::Freezer; }),
              1);

    g.mum.state = MumState::Browse;
    // This update runs while she is not hunting, so that the end of the first hunt is noticed
    // before the next begins.
    update_freezer_hide(g);
    g.mum.state = MumState::Hunt;
    hide_and_leave();
    EXPECT_EQ(goal_n(g, "coldstore"), 2) << "a new hunt pays again";
}

TEST(Fog, DriftsAndTurnsBackAtTheSides) {
    TestRig rig;
    Game& g = quiet(rig, "frozen");
    // Stops the test here if the count is off, since the first blob is overwritten next.
    ASSERT_EQ(g.hazards.fog.size(), 14u);
    g.hazards.fog[0] = FogBlob{{869, 100}, 120, {14, -6}};
    update_fog(g, 0.5f);
    // Half a second at 14 a second takes 869 to 876. The blob finishes that move and then has its
    // sideways speed turned round.
    EXPECT_FLOAT_EQ(g.hazards.fog[0].p.x, 876.0f);
    EXPECT_FLOAT_EQ(g.hazards.fog[0].v.x, -14.0f);
    EXPECT_FLOAT_EQ(g.hazards.fog[0].v.y, -6.0f) << "the vertical drift is never bounded";
    update_fog(g, 1.0f);
    // A full second at -14 brings it back from 876 to 862.
    EXPECT_FLOAT_EQ(g.hazards.fog[0].p.x, 862.0f);
}

TEST(Misters, SprayOnScheduleAndWashAwayEverySpillInTheZone) {
    TestRig rig;
    Game& g = quiet(rig, "produce");
    const float dt = 0.1f;
    int steps = 0;
    // The cap of 200 steps is 20 s, so a spray that never comes fails the checks below instead of
    // hanging the test.
    while (g.hazards.mist.t <= 0.0f && steps < 200) {
        update_aisle(g, dt);
        ++steps;
    }
    EXPECT_NEAR(steps * dt, 8.0f, dt + 1e-3f) << "the first spray comes 8 s in";
    // Still the full 3 s, so the step that starts a spray takes nothing off it.
    EXPECT_FLOAT_EQ(g.hazards.mist.t, 3.0f);
    EXPECT_GE(g.hazards.mist.next, 11.0f);
    EXPECT_LE(g.hazards.mist.next, 16.0f);
    // Zones start at 215 and repeat every 240, which gives 455 and 695, the values used in the
    // tests below.
    EXPECT_EQ(static_cast<int>(g.hazards.mist.y - 215.0f) % 240, 0);
    EXPECT_EQ(rig.audio.count("fart"), 1);
}

TEST(Misters, ASprayWashesAwayEveryKindOfSpillInsideItsZoneOnly) {
    TestRig rig;
    Game& g = quiet(rig, "produce");
    g.hazards.mist = Mist{1, 455, 3.0f, 12.0f};  // the right wall's second section: x 430 to 650, y 455 to 695
    // With a radius of 30, the last two spills reach into the zone although their centres lie
    // outside. They must stay, so the centre alone decides.
    auto spill = [&](Vec2 p, SlickKind kind) {
        Slick s;
        s.p = p;
        s.kind = kind;
        s.r = 30;
        g.mess.slicks.push_back(s);
    };
    spill({500, 500}, SlickKind::Splat);
    spill({640, 690}, SlickKind::Honey);
    spill({440, 460}, SlickKind::Peel);
    spill({600, 600}, SlickKind::Smear);
    spill({425, 500}, SlickKind::Splat);  // just left of the zone
    spill({500, 696}, SlickKind::Peel);   // just below it
    update_mist(g, 0.1f);
    ASSERT_EQ(g.mess.slicks.size(), 2u);
    // The two survivors keep the order in which they were added.
    EXPECT_FLOAT_EQ(g.mess.slicks[0].p.x, 425.0f);
    EXPECT_FLOAT_EQ(g.mess.slicks[1].p.y, 696.0f);
}

TEST(Misters, StandingInTheSprayCountsWholeSecondsForTheSpa) {
    TestRig rig;
    Game& g = quiet(rig, "produce");
    g.score.goals = {Goal{goal_row("spa")}};
    g.hazards.mist = Mist{0, 695, 3.0f, 12.0f};
    stand(g, {65, 800});  // outside the zone, inside its 10-unit margin
    // Ten quarters make 2.5 s, and the unfinished half second must not count.
    for (int i = 0; i < 10; ++i) update_mist(g, 0.25f);
    EXPECT_EQ(goal_n(g, "spa"), 2);
    EXPECT_FALSE(g.score.parts.empty()) << "the spray mists";
    stand(g, {300, 800});
    // Half a second more uses up the 3 s spray. It would also have completed a third second had
    // the toddler stayed in it.
    for (int i = 0; i < 2; ++i) update_mist(g, 0.25f);
    EXPECT_EQ(goal_n(g, "spa"), 2) << "out of the spray";
    EXPECT_FLOAT_EQ(g.hazards.mist.t, 0.0f);
    stand(g, {65, 800});
    update_mist(g, 1.0f);
    EXPECT_EQ(goal_n(g, "spa"), 2) << "the spray is over";
}

TEST(Scanner, BeepsOnEveryRideAcrossTheLineOnceItsCoolDownHasRunDown) {
    TestRig rig;
    Game& g = quiet(rig, "checkout");
    g.score.goals = {Goal{goal_row("pricecheck")}};
    const float dt = 0.02f;
    auto beeps = [&] {
        int n = 0;
        // The pitch is compared as well, so blips played at another pitch are not counted.
        for (const auto& p : rig.audio.played) n += p.name == "blip" && p.pitch == 1.6f;
        return n;
    };
    auto run = [&](float secs) {
        for (float t = 0; t < secs; t += dt) {
            g.hazards.cashier.cd = 99.0f;  // keep her out of it
            move_toddler(g, dt);
            update_aisle(g, dt);
        }
    };
    // The toddler starts at rest with no key down, so the belt has to do the carrying: at least 60
    // units up in 0.7 s.
    auto ride = [&] {
        stand(g, {360, 960});
        run(0.7f);
        ASSERT_LT(g.toddler.pp.y, 900.0f);
    };
    auto wait = [&](float secs) {
        stand(g, {250, 1100});  // beside the belt
        run(secs);
    };
    ride();
    ride();  // again within 2 s: no beep
    EXPECT_EQ(beeps(), 1);
    wait(1.5f);
    // Crosses about 2.9 s after the first beep, past the 2 s cool-down.
    ride();
    wait(2.0f);
    ride();
    EXPECT_EQ(beeps(), 3);
    EXPECT_TRUE(g.score.goals[0].done);

    // Walking up across the line beside the belt is no ride.
    wait(2.5f);
    // The wait before this outlasts the cool-down, so silence here can only come from walking
    // beside the belt.
    stand(g, {300, 960});
    rig.keys.down = {Key::Up};
    run(0.6f);
    rig.keys.down.clear();
    // Shows that the line really was crossed; otherwise the unchanged beep count would prove
    // nothing.
    EXPECT_LT(g.toddler.pp.y, 900.0f);
    EXPECT_EQ(beeps(), 3);
}

TEST(Belt, CarriesWhatLiesOnItButNotWhatFliesOverIt) {
    TestRig rig;
    Game& g = quiet(rig, "checkout");
    // Leaves only the four items added below, so the indexes match their order.
    g.round.items.clear();
    auto loose = [&](Vec2 p, float z, bool shelf) {
        Item it;
        it.p = p;
        it.z = z;
        it.shelf = shelf;
        it.kind = ItemKind::Soda;
        g.round.items.push_back(it);
    };
    loose({360, 1200}, 0, false);
    loose({360, 1200}, 30, false);  // in the air
    loose({360, 1200}, 0, true);
    loose({300, 1200}, 0, false);  // beside the belt
    update_belt(g.round, 0.5f);
    // The belt moves 120 units a second towards smaller y, so half a second takes 1200 to 1140.
    EXPECT_FLOAT_EQ(g.round.items[0].p.y, 1140.0f);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(g.round.items[i].p.y, 1200.0f) << i;
}

TEST(Cashier, SeesDownTheBeltWithinHerConeOnly) {
    struct Sight {
        Vec2 p;
        bool sees;
    };
    // The angles given put her near y 813 on the belt's line. Both sideways points are then well
    // within her reach, so the angle alone separates them.
    const Sight sights[] = {
        {{360, 1240}, true},   // her reach ends at y 1242
        {{360, 1250}, false},
        {{480, 1000}, true},   // 0.57 rad off the belt's line
        {{560, 1000}, false},  // 0.82 rad off, outside her 0.75
        {{360, 700}, false},   // behind her
    };
    for (const Sight& s : sights) {
        TestRig rig;
        Game& g = quiet(rig, "checkout");
        stand(g, s.p);
        EXPECT_EQ(cashier_sees(g), s.sees) << s.p.x << "," << s.p.y;
    }
}

TEST(Cashier, CallsMumOnMischiefAtMostEverySevenSecondsAndNotInTheFirstFour) {
    TestRig rig;
    Game& g = rig.quiet_round("checkout");
    g.score.goals = {Goal{goal_row("bagging")}};
    g.mum.state = MumState::Browse;
    g.mum.timer = 99.0f;
    // Close to the limit, so that the calls push against the cap of 100.
    g.mum_watch.suspicion = 90.0f;
    stand(g, {360, 1000});
    g.toddler.guilty_t = 100.0f;  // mischief the whole time
    int calls = 0;
    float first = -1.0f;
    const float dt = 0.05f;
    for (int i = 0; i < 400; ++i) {  // 20 s
        // Comparing the count before and after each step finds the step in which a call came.
        const int before = g.score.stats.get(Stat::Tattles);
        update_cashier(g, dt);
        if (g.score.stats.get(Stat::Tattles) > before) {
            // Time is taken at the end of the step, hence the i + 1.
            if (first < 0.0f) first = (i + 1) * dt;
            ++calls;
        }
    }
    EXPECT_NEAR(first, 4.0f, dt + 1e-3f);
    // The next call would be due at 25 s, after the 20 s played here.
    EXPECT_EQ(calls, 3) << "at 4, 11 and 18 s";
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 100.0f) << "capped";
    EXPECT_TRUE(g.score.goals[0].done);
    EXPECT_EQ(rig.audio.count("tattle"), 3);
    EXPECT_FALSE(g.hazards.cashier.say.empty());
}

TEST(Cashier, LetsAnInnocentToddlerBe) {
    struct Case {
        const char* what;
        bool guilty;
        bool moving;
        bool pacifier;
        bool ended;
        bool calls;
    };
    // The pacifier and ended rows keep the guilt that brings a call in the first row, so each
    // shows that its own condition prevents it.
    const Case cases[] = {
        {"guilty", true, false, false, false, true},
        {"running about", false, true, false, false, true},
        {"standing still", false, false, false, false, false},
        {"on the pacifier", true, false, true, false, false},
        {"after the round", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = quiet(rig, "checkout");
        stand(g, {360, 1100});
        // No wait is left over, so a missing call cannot be put down to the cool-down.
        g.hazards.cashier.cd = 0.0f;
        if (c.guilty) g.toddler.guilty_t = 1.0f;
        if (c.moving) g.toddler.pspeed = 200.0f;
        if (c.pacifier) g.powers.power = Power::Pacifier;
        if (c.ended) g.round.end_t = 1.0f;
        update_cashier(g, 0.01f);
        EXPECT_EQ(g.score.stats.get(Stat::Tattles), c.calls ? 1 : 0) << c.what;
    }
}
