/*
 * Checks how leaning into a shelf charges up and topples its section. push_section picks a section
 * from the toddler's position and wish, charge_len gives the seconds a full charge takes, and
 * update_charge keeps the progress between steps in the toddler's charge and charge_sec. The tests
 * call these directly with fixed time steps, so the expected values follow from counting steps.
 */
#include <gtest/gtest.h>

#include "sim/round/toddler.h"
#include "test_game.h"

namespace {
// Standing against the left wall, whose face is at x 70; section 3 is opposite y 1000, section 4 opposite y 1200.
constexpr Vec2 AT_SEC3{90, 1000};
constexpr Vec2 AT_SEC4{90, 1200};
constexpr Vec2 INTO_WALL{-1, 0};

Game& pushing_round(TestRig& rig) {
    Game& g = rig.quiet_round();
    g.toddler.pp = AT_SEC3;
    return g;
}
}  // namespace

TEST(Topple, ChargeLengthFactorsMultiply) {
    TestRig rig;
    Game& g = pushing_round(rig);
    EXPECT_FLOAT_EQ(charge_len(g), 0.9f);
    g.shop.perk = Perk::Noodle;
    g.powers.boosts = {Boost::Butter};
    g.settings.thumb_on = true;
    EXPECT_NEAR(charge_len(g), 0.9f * 1.3f * 0.7f * 1.3f, 1e-5f);
    // Wrecking sets the length outright: perk, boost and thumb setting are still active here, yet
    // none of their factors touches the 0.08.
    g.powers.power = Power::Wrecking;
    EXPECT_FLOAT_EQ(charge_len(g), 0.08f);
}

TEST(Topple, PushFindsTheSectionOnlyWhenLeaningIntoTheShelf) {
    struct Case {
        const char* what;
        Vec2 pp;
        Vec2 move;
        bool thumb;
        int sec;
    };
    // A wish has to be strong enough and point into the wall. A strength of 0.45 is refused
    // normally, while 0.35 will do with one thumb; {-0.6, 0.8} has a cosine of 0.6 to the wall and
    // passes, {-0.5, 0.866} has 0.5 and does not.
    const Case cases[] = {
        {"straight in", AT_SEC3, INTO_WALL, false, 3},
        {"further down the wall", AT_SEC4, INTO_WALL, false, 4},
        {"weak wish", AT_SEC3, {-0.45f, 0}, false, -1},
        {"weak wish, one thumb", AT_SEC3, {-0.35f, 0}, true, 3},
        {"about 53 degrees off", AT_SEC3, {-0.6f, 0.8f}, false, 3},
        {"60 degrees off", AT_SEC3, {-0.5f, 0.866f}, false, -1},
        {"running alongside, one thumb", {100, 1000}, {0, 1}, true, 3},
        {"out of reach", {94, 1000}, INTO_WALL, false, -1},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = pushing_round(rig);
        g.toddler.pp = c.pp;
        g.settings.thumb_on = c.thumb;
        EXPECT_EQ(push_section(g, c.move), c.sec) << c.what;
    }
}

TEST(Topple, FullChargeToppplesTheWholeSection) {
    TestRig rig;
    Game& g = pushing_round(rig);
    int steps = 0;
    // The cap of 100 steps, or 2 s, ends the loop if no topple comes.
    while (g.score.stats.get(Stat::Topples) == 0 && steps < 100) {
        update_charge(g, INTO_WALL, 0.02f);
        ++steps;
        if (steps == 1) {
            EXPECT_TRUE(g.toddler.pushing);
            EXPECT_FLOAT_EQ(g.toddler.guilty_t, 0.4f);
        }
    }
    EXPECT_EQ(steps, 45) << "0.9 s of pushing";
    EXPECT_EQ(g.toddler.charge_sec, -1);
    EXPECT_FLOAT_EQ(g.toddler.charge, 0.0f);
    EXPECT_FLOAT_EQ(g.score.chaos, 150.0f);
    EXPECT_FLOAT_EQ(g.toddler.stomp_t, 0.5f);
    int falling = 0;
    for (const Item& it : g.round.items) {
        if (it.sec != 3) continue;
        EXPECT_GE(it.pend, 0.0f);
        EXPECT_LE(it.pend, 0.45f);
        ++falling;
    }
    EXPECT_EQ(falling, 8);
    // Nothing left standing there: pushing on does not topple it again.
    for (int i = 0; i < 60; ++i) update_charge(g, INTO_WALL, 0.02f);
    // The 60 extra steps make 1.2 s, longer than a full 0.9 s charge.
    EXPECT_EQ(g.score.stats.get(Stat::Topples), 1);
}

TEST(Topple, SwitchingSectionsResetsAndLettingGoDrains) {
    TestRig rig;
    Game& g = pushing_round(rig);
    for (int i = 0; i < 20; ++i) update_charge(g, INTO_WALL, 0.02f);
    EXPECT_EQ(g.toddler.charge_sec, 3);
    // charge is a fraction of the full length: 20 steps of 0.02 s give 0.4 / 0.9, about 0.44.
    EXPECT_NEAR(g.toddler.charge, 0.4f / 0.9f, 1e-4f);
    g.toddler.pp = AT_SEC4;
    update_charge(g, INTO_WALL, 0.02f);
    EXPECT_EQ(g.toddler.charge_sec, 4);
    EXPECT_NEAR(g.toddler.charge, 0.02f / 0.9f, 1e-5f) << "a new section starts from nothing";

    g.toddler.charge = 0.5f;
    update_charge(g, {}, 0.1f);
    EXPECT_FALSE(g.toddler.pushing);
    // Charge drains at 4 per second: 0.5 - 4 * 0.1 leaves 0.1, which the next 0.025 s uses up
    // exactly.
    EXPECT_NEAR(g.toddler.charge, 0.1f, 1e-5f);
    EXPECT_EQ(g.toddler.charge_sec, 4) << "still remembered while some charge is left";
    update_charge(g, {}, 0.025f);
    EXPECT_FLOAT_EQ(g.toddler.charge, 0.0f);
    EXPECT_EQ(g.toddler.charge_sec, -1);
}
