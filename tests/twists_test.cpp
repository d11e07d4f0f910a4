// Twists that act on the toddler; the others are tested where they act on Mum, the store and the shoppers.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/round/round.h"
#include "sim/round/toddler.h"
#include "test_game.h"

// With no push, speed decays as exp(-grip * t). After 0.1 s, 200 falls to about 60 at grip 12, to
// 140 at 3.6 and to 145 at 3.2. Setting a wet floor to 3.6 everywhere would give the frozen aisle
// more grip than the 3.2 expected.
TEST(Twists, WetFloorLoosensTheGripButNeverTightensIce) {
    struct Case {
        const char* aisle;
        std::optional<Twist> twist;
        float grip;
    } cases[] = {{"zindle", std::nullopt, 12.0f}, {"zindle", Twist::Wet, 3.6f}, {"frozen", Twist::Wet, 3.2f}};
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.quiet_round(c.aisle);
        g.modes.twist = c.twist;
        g.toddler.pp = {185, 1000};
        g.toddler.pv = {0, -200};
        move_toddler(g, 0.1f);
        EXPECT_NEAR(g.toddler.pv.y, -200.0f * std::exp(-c.grip * 0.1f), 0.05f) << c.aisle << " " << twist_name(c.twist);
    }
}

TEST(Twists, FreeSamplesMakeEverySnackASugarRush) {
    for (const std::optional<Twist> twist : {std::optional<Twist>(), std::optional<Twist>(Twist::Sugar)}) {
        TestRig rig;
        Game& g = rig.quiet_round();
        g.modes.twist = twist;
        g.toddler.pp = {185, 1000};
        // Made at the toddler's own position and taken off the shelf, so it is within reach as a
        // loose snack. It is eaten with or without the twist, so the 0 without it means crisps
        // alone give no rush.
        Item it = new_item(g, g.toddler.pp, ItemKind::Crisps, {1, 0});
        it.shelf = false;
        g.round.items.push_back(it);
        eat_snacks(g);
        ASSERT_FALSE(g.round.items.back().alive);
        EXPECT_FLOAT_EQ(g.toddler.sugar_t, twist ? 4.0f : 0.0f) << twist_name(twist);
    }
}
