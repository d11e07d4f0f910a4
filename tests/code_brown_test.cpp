/*
 * Drives the Code Brown from key, pad and finger input down to the cloud it leaves, and checks
 * size, life, chaos and side effects. A press with a full belly sets brown_hold to 0, hold_brown
 * builds it up step by step, and the release turns it into a cloud in g.mess.clouds and puts
 * brown_hold back to -1. The later tests place clouds by hand or switch on tap mode, where a
 * second press does the work of the release.
 */
#include <gtest/gtest.h>

#include "sim/round/mess.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "test_game.h"

namespace {
// Returns a reference into the rig, so the rig must outlive it. The belly sits at exactly 100
// because a press at 99 is refused.
Game& full_belly(TestRig& rig) {
    Game& g = rig.quiet_round();
    g.toddler.belly = 100.0f;
    g.toddler.pp = {185, 1000};
    return g;
}

void key(Game& g, Key k, bool down) {
    InputEvent ev;
    ev.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    ev.key = k;
    g.on_input(ev);
}
}  // namespace

TEST(CodeBrown, TapHoldAndOverflowGiveTheirClouds) {
    struct Case {
        const char* what;
        float held;  // seconds before B is let go; negative: never let go
        float r;
        float life;
        float chaos;
    };
    // The expected values follow the share of 1.4 s that B was held. At 0.7 s the share is 0.5, so
    // r is 320 * (0.5 + 0.7 * 0.5) = 272, life is 3.5 + 2.5 * 0.5 = 4.75 and chaos is 120 + 200 *
    // 0.5 = 220. Holding past 1.4 s adds nothing, so the last two rows match.
    const Case cases[] = {
        {"tapped", 0.0f, 160.0f, 3.5f, 120.0f},
        {"half held", 0.7f, 320.0f * (0.5f + 0.35f), 3.5f + 1.25f, 220.0f},
        {"held 1.4 s", 1.4f, 384.0f, 6.0f, 320.0f},
        {"never let go", -1.0f, 384.0f, 6.0f, 320.0f},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = full_belly(rig);
        key(g, Key::B, true);
        ASSERT_FLOAT_EQ(g.toddler.brown_hold, 0.0f) << c.what;
        float held = 0.0f;
        const float until = c.held < 0.0f ? 10.0f : c.held;
        // The small margin absorbs float drift from adding 0.05 repeatedly, so 0.7 s takes 14
        // steps and not 15. The second condition stops the loop once the hold has gone off by
        // itself.
        while (held + 1e-4f < until && g.toddler.brown_hold >= 0.0f) {
            hold_brown(g, 0.05f);
            held += 0.05f;
        }
        if (c.held < 0.0f) {
            EXPECT_NEAR(held, 3.05f, 1e-3f) << "goes off by itself past 3 s";
            EXPECT_EQ(g.score.pops.front().s, "couldn't hold it");
        }
        // In the overflow case the cloud is already out, so this late release must not add a
        // second one.
        key(g, Key::B, false);
        EXPECT_FLOAT_EQ(g.toddler.brown_hold, -1.0f) << c.what;
        ASSERT_EQ(g.mess.clouds.size(), 1u) << c.what;
        EXPECT_NEAR(g.mess.clouds[0].r, c.r, 1e-3f) << c.what;
        EXPECT_NEAR(g.mess.clouds[0].life, c.life, 1e-3f) << c.what;
        EXPECT_NEAR(g.score.chaos, c.chaos, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ(g.toddler.belly, 0.0f) << c.what;
        EXPECT_EQ(g.score.stats.get(Stat::Browns), 1) << c.what;
        EXPECT_EQ(g.mum_watch.last_crime, "the Code Brown") << c.what;
    }
}

TEST(CodeBrown, NeedsAFullBellyAndSlowsTheToddlerWhileHeld) {
    TestRig rig;
    Game& g = full_belly(rig);
    // Just short of full: the press has to leave brown_hold at its idle -1.
    g.toddler.belly = 99.0f;
    brown_press(g);
    EXPECT_FLOAT_EQ(g.toddler.brown_hold, -1.0f);
    g.toddler.belly = 100.0f;
    brown_press(g);
    EXPECT_FLOAT_EQ(toddler_speed(g, 0.0f), 120.0f);
    // The round ending drops it without a cloud.
    end_round(g, Outcome::Checkout);
    brown_release(g);
    EXPECT_TRUE(g.mess.clouds.empty());
    EXPECT_FLOAT_EQ(g.toddler.belly, 100.0f);
}

// The press and release come with no hold between them, which would give r 160 without the juice.
// With it r starts from the full 384, and the 1.35 factor makes 518.4.
TEST(CodeBrown, MegaAndFibre) {
    TestRig rig;
    Game& g = full_belly(rig);
    g.shop.perk = Perk::Fibre;
    g.powers.power = Power::Juice;
    brown_press(g);
    brown_release(g);
    ASSERT_EQ(g.mess.clouds.size(), 1u);
    EXPECT_NEAR(g.mess.clouds[0].r, 384.0f * 1.35f, 1e-3f) << "juice is always full strength";
    EXPECT_FLOAT_EQ(g.toddler.gag_self, 2.2f);
    bool mega = false;
    for (const Pop& p : g.score.pops) mega = mega || p.s.rfind("MEGA ", 0) == 0;
    EXPECT_TRUE(mega);
}

TEST(CodeBrown, CloudDrivesShoppersOutAndMakesHuntingMumGag) {
    TestRig rig;
    Game& g = full_belly(rig);
    g.score.goals = {Goal{goal_row("notadrill")}, Goal{goal_row("biohazard")}};
    // The shoppers stand 0, 40, 80, 120 and 160 units from the cloud's centre, all inside its
    // current radius of 192. The fifth is fleeing already, so it must not be counted.
    for (int i = 0; i < 5; ++i) {
        Shopper s;
        s.p = {185.0f + 40.0f * static_cast<float>(i), 1000};
        s.state = i == 4 ? ShopperState::Flee : ShopperState::Walk;
        g.crowd.shoppers.push_back(s);
    }
    g.mum.p = {300, 1000};
    g.mum.state = MumState::Hunt;
    g.mum.route = {{185, 1000}};
    // The cloud starts at age 0.35 s with life 6, full radius 384 and a count of 0 shoppers.
    g.mess.clouds.push_back({g.toddler.pp, 0.35f, 6.0f, false, 384.0f, 0});
    update_clouds(g);
    // At 0.35 s the cloud is half grown (192): Mum at 115 is inside.
    EXPECT_EQ(g.mum.state, MumState::Gag);
    EXPECT_FLOAT_EQ(g.mum.timer, 4.0f);
    EXPECT_TRUE(g.mum.route.empty());
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 15.0f);
    EXPECT_EQ(g.mess.clouds[0].n, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.crowd.shoppers[static_cast<std::size_t>(i)].state, ShopperState::Flee);
    EXPECT_TRUE(g.score.goals[0].done);
    EXPECT_TRUE(g.score.goals[1].done);
    // Comes to 1310; a fifth shopper counted by mistake would make it 1350.
    EXPECT_FLOAT_EQ(g.score.chaos, 4 * 40.0f + 150.0f + 1000.0f);
    // Mum is hit only once per cloud.
    g.mum.state = MumState::Browse;
    update_clouds(g);
    EXPECT_EQ(g.mum.state, MumState::Browse);
    // Faded clouds go a second after their life.
    g.mess.clouds[0].t = 7.01f;
    update_clouds(g);
    EXPECT_TRUE(g.mess.clouds.empty());
}

// Tap-tap: the press that starts it and the one that lets go, by finger, key or pad; what comes up
// in between does nothing.
TEST(CodeBrown, TapTapStartsOnOneTapAndLetsGoOnTheNext) {
    struct Case {
        const char* what;
        InputEvent::Kind down, up;
    };
    const Case cases[] = {
        {"key B", InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp},
        {"pad east", InputEvent::Kind::PadDown, InputEvent::Kind::PadUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestRig rig;
        Game& g = full_belly(rig);
        g.settings.brown_tap = true;
        InputEvent ev;
        // Key and pad button are both filled in once, and the kind of each event decides which of
        // them matters.
        ev.key = Key::B;
        ev.pad = PadButton::East;
        auto send = [&](InputEvent::Kind k) {
            ev.kind = k;
            g.on_input(ev);
        };
        send(c.down);
        send(c.up);
        ASSERT_GE(g.toddler.brown_hold, 0.0f) << "still building after the first tap";
        // 14 steps of 0.05 s make 0.7 s, half of the full 1.4 s, hence the life of 4.75 below.
        for (int i = 0; i < 14; ++i) hold_brown(g, 0.05f);
        EXPECT_TRUE(g.mess.clouds.empty());
        send(c.down);
        EXPECT_FLOAT_EQ(g.toddler.brown_hold, -1.0f);
        ASSERT_EQ(g.mess.clouds.size(), 1u);
        EXPECT_NEAR(g.mess.clouds[0].life, 3.5f + 1.25f, 1e-3f) << "held 0.7 s between the taps";
        send(c.up);
        EXPECT_EQ(g.mess.clouds.size(), 1u);
    }
    // By finger: the HUD's button, tapped twice.
    TestRig rig;
    Game& g = full_belly(rig);
    g.settings.brown_tap = true;
    g.draw();
    // Looks the button up afresh on each call and returns straight after sending the events, so
    // the loop never goes on over a button list that handling them may have changed. False means
    // no such button was there.
    auto tap_brown = [&] {
        for (const ButtonHit& b : g.input.btns)
            if (b.id == "brown") {
                InputEvent ev;
                ev.index = 3;
                ev.pos = b.r.centre();
                ev.kind = InputEvent::Kind::TouchDown;
                g.on_input(ev);
                ev.kind = InputEvent::Kind::TouchUp;
                g.on_input(ev);
                return true;
            }
        return false;
    };
    ASSERT_TRUE(tap_brown());
    EXPECT_GE(g.toddler.brown_hold, 0.0f);
    // Draws again so that the second tap aims at the button as it stands while the hold is
    // building.
    g.draw();
    ASSERT_TRUE(tap_brown());
    EXPECT_EQ(g.mess.clouds.size(), 1u);
}
