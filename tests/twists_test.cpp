// Twists that act on the toddler; the others are tested where they act on Mum, the store and the shoppers.
#include <gtest/gtest.h>

#include <cmath>

#include "test_game.h"

TEST(Twists, WetFloorLoosensTheGripButNeverTightensIce) {
    struct Case {
        const char* aisle;
        std::optional<Twist> twist;
        float grip;
    } cases[] = {{"zindle", std::nullopt, 12.0f}, {"zindle", Twist::Wet, 3.6f}, {"frozen", Twist::Wet, 3.2f}};
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.quiet_round(c.aisle);
        g.twist = c.twist;
        g.pp = {185, 1000};
        g.pv = {0, -200};
        g.move_toddler(0.1f);
        EXPECT_NEAR(g.pv.y, -200.0f * std::exp(-c.grip * 0.1f), 0.05f) << c.aisle << " " << twist_name(c.twist);
    }
}

TEST(Twists, FreeSamplesMakeEverySnackASugarRush) {
    for (const std::optional<Twist> twist : {std::optional<Twist>(), std::optional<Twist>(Twist::Sugar)}) {
        TestRig rig;
        Game& g = rig.quiet_round();
        g.twist = twist;
        g.pp = {185, 1000};
        Item it = g.new_item(g.pp, ItemKind::Crisps, {1, 0});
        it.shelf = false;
        g.items.push_back(it);
        g.eat_snacks();
        ASSERT_FALSE(g.items.back().alive);
        EXPECT_FLOAT_EQ(g.sugar_t, twist ? 4.0f : 0.0f) << twist_name(twist);
    }
}
