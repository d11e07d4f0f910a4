/*
 * Lands one item at a time through the real item step, then checks the score, the pop text, and
 * the slick or flour cloud it leaves. The later tests wear that mess out: slicks are spent by
 * slips or aged with update_items, while flour clouds age with update_fx. No test runs a whole
 * play step, so each clock moves only when a test moves it.
 */
#include <gtest/gtest.h>

#include "sim/round/mess.h"
#include "sim/round/round.h"
#include "test_game.h"

namespace {
// An item about to hit the floor hard in the middle of the left lane.
void drop(Game& g, ItemKind kind) {
    // One call to update_items is enough to land it: it starts 0.001 above the floor at -300 a
    // second, so a 0.01 s step would carry it about 3 units down, well past zero.
    Item it = new_item(g, {185, 1000}, kind, {1, 0});
    it.shelf = false;
    it.z = 0.001f;
    it.vz = -300.0f;
    g.round.items.push_back(it);
    update_items(g, 0.01f);
}
}  // namespace

TEST(Mess, EachSplatKindLeavesItsMessAndScoresItsChaos) {
    struct Case {
        ItemKind kind;
        float chaos;  // at a combo of 5, so x1.5
        std::optional<SlickKind> slick;
        int uses;
        float r;
        int splats;
        std::size_t flours;
        const char* text;
    };
    const Case cases[] = {
        {ItemKind::Flour, 45.0f, std::nullopt, 0, 0.0f, 0, 1, "POOF!"},
        {ItemKind::Honey, 18.0f, SlickKind::Honey, 99, 44.0f, 1, 0, "STICKY!"},
        {ItemKind::Eggs, 12.0f, SlickKind::Splat, 2, 26.0f, 1, 0, "SPLAT!"},
        {ItemKind::Melon, 12.0f, SlickKind::Splat, 2, 42.0f, 1, 0, "SPLAT!"},
        {ItemKind::Soda, 12.0f, SlickKind::Splat, 2, 30.0f, 1, 0, "SPLAT!"},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.quiet_round();
        g.score.combo = 5;
        drop(g, c.kind);
        EXPECT_FALSE(g.round.items.back().alive) << c.kind;
        // Divided by the x1.5, these totals are awards of 30 for flour, 12 for honey and 8 for
        // each of the other three.
        EXPECT_FLOAT_EQ(g.score.chaos, c.chaos) << c.kind;
        EXPECT_EQ(g.score.stats.get(Stat::Splats), c.splats) << c.kind;
        EXPECT_EQ(g.mess.flours.size(), c.flours) << c.kind;
        // An assertion that stops the test, because back() on an empty list is undefined.
        ASSERT_FALSE(g.score.pops.empty()) << c.kind;
        EXPECT_EQ(g.score.pops.back().s, c.text) << c.kind;
        // Flour leaves a cloud and no slick, so the case ends here, before slicks[0] would be read
        // from an empty list.
        if (!c.slick) {
            EXPECT_TRUE(g.mess.slicks.empty()) << c.kind;
            continue;
        }
        ASSERT_EQ(g.mess.slicks.size(), 1u) << c.kind;
        EXPECT_EQ(g.mess.slicks[0].kind, c.slick) << c.kind;
        EXPECT_EQ(g.mess.slicks[0].uses, c.uses) << c.kind;
        EXPECT_FLOAT_EQ(g.mess.slicks[0].r, c.r) << c.kind;
        EXPECT_EQ(g.mess.slicks[0].p, (Vec2{185, 1000})) << c.kind;
    }
}

TEST(Mess, LavaMakesSplatsLastThreeSlips) {
    TestRig rig;
    Game& g = rig.quiet_round();
    // Set before the drop, because the test reads the uses a slick is created with. The splats in
    // the table above start with 2.
    g.powers.boosts = {Boost::Lava};
    drop(g, ItemKind::Jam);
    ASSERT_EQ(g.mess.slicks.size(), 1u);
    EXPECT_EQ(g.mess.slicks[0].uses, 3);
}

TEST(Mess, SpillTripsTwiceThenIsAHarmlessSmearThatGoesAtThirtySeconds) {
    TestRig rig;
    Game& g = rig.quiet_round();
    drop(g, ItemKind::Eggs);
    // Eggs leave a radius of 26, so this point is 31 from the centre and inside the reach of 32;
    // the next probe, at 33, is outside.
    Vec2 edge{185 + 26 + 5, 1000};
    ASSERT_NE(slick_at(g, edge), nullptr) << "reach is the radius plus 6";
    EXPECT_EQ(slick_at(g, {185 + 26 + 7, 1000}), nullptr);
    use_slick(g, *slick_at(g, edge));
    EXPECT_EQ(g.mess.slicks[0].kind, SlickKind::Splat);
    // The first slip left a use, so the kind stayed Splat; this one takes the last and turns the
    // spill into a smear.
    use_slick(g, *slick_at(g, edge));
    EXPECT_EQ(g.mess.slicks[0].kind, SlickKind::Smear);
    EXPECT_EQ(slick_at(g, edge), nullptr) << "a smear trips nobody";
    update_items(g, 29.9f);
    EXPECT_EQ(g.mess.slicks.size(), 1u);
    update_items(g, 0.2f);
    EXPECT_TRUE(g.mess.slicks.empty());
}

TEST(Mess, UntouchedSpillLastsSixtySecondsAndPeelsGoAfterOneSlip) {
    TestRig rig;
    Game& g = rig.quiet_round();
    drop(g, ItemKind::Milk);
    update_items(g, 59.9f);
    EXPECT_EQ(g.mess.slicks.size(), 1u);
    update_items(g, 0.2f);
    EXPECT_TRUE(g.mess.slicks.empty());

    // A peel laid by hand with a single use: spending it removes the slick at once, with no smear
    // left behind.
    g.mess.slicks.push_back({{185, 1500}, 16.0f, hex(0xffe14d), SlickKind::Peel, 1, 0, 0.0f});
    ASSERT_NE(slick_at(g, {185, 1500}), nullptr);
    use_slick(g, *slick_at(g, {185, 1500}));
    EXPECT_TRUE(g.mess.slicks.empty());
}

TEST(Mess, HoneyIsStickyButNeverSlippery) {
    TestRig rig;
    Game& g = rig.quiet_round();
    drop(g, ItemKind::Honey);
    // The radius is 44 and stickiness ends right there, without the extra 6 that slick_at allows.
    EXPECT_TRUE(in_honey(g.mess, {185 + 43, 1000}));
    EXPECT_FALSE(in_honey(g.mess, {185 + 45, 1000}));
    EXPECT_EQ(slick_at(g, {185, 1000}), nullptr);
}

TEST(Mess, FlourCloudHidesOnceGrownUntilSevenSecondsThenFades) {
    TestRig rig;
    Game& g = rig.quiet_round();
    drop(g, ItemKind::Flour);
    Vec2 near{185 + 60, 1000};
    update_fx(g, 0.2f);
    EXPECT_FALSE(in_flour(g.mess, near)) << "radius is only 47.5 at 0.2 s";
    update_fx(g, 0.2f);
    EXPECT_TRUE(in_flour(g.mess, near));
    // The cloud is now 6.99 s old. The next step makes 7.01, when it stops hiding but stays in the
    // list, and the last one 8.01, when it is gone.
    update_fx(g, 6.59f);
    EXPECT_TRUE(in_flour(g.mess, near));
    update_fx(g, 0.02f);
    EXPECT_FALSE(in_flour(g.mess, near)) << "past its life it only fades";
    EXPECT_EQ(g.mess.flours.size(), 1u);
    update_fx(g, 1.0f);
    EXPECT_TRUE(g.mess.flours.empty());
}
