/*
 * Compares the store that a round start lays out with fixed figures: counts of items, sections and
 * shelves, the first kind in a section, and the displays. TestRig::free_round chooses the aisle
 * and starts the round, after which the tests read g.round; the twist test instead changes the
 * modifier and builds the store again. The last test runs two rigs from one seed and expects the
 * same result from both.
 */
#include <gtest/gtest.h>

#include "sim/round/round.h"
#include "test_game.h"

TEST(Store, NormalAisleHas216ShelfItemsIn28Sections) {
    TestRig rig;
    Game& g = rig.free_round("zindle");
    int shelf_items = 0;
    // Stock that stands on no shelf has a negative sec; it accounts for the 18 items between 216
    // and the full 234.
    for (const Item& it : g.round.items) shelf_items += it.sec >= 0;
    EXPECT_EQ(shelf_items, 216);
    EXPECT_EQ(g.round.sections.size(), 28u);
    EXPECT_EQ(g.round.shelves.size(), 5u);
    EXPECT_EQ(g.round.solids.size(), 7u);
    EXPECT_EQ(g.round.items.size(), 216u + 12u + 6u);
    // at() throws for an id that does not exist, where operator[] would quietly add an empty
    // section.
    EXPECT_EQ(g.round.sections.at(0).size(), 8u);
    EXPECT_EQ(g.round.sections.at(7).size(), 4u);
    // Walls cycle their whole list; gondolas use the first two entries.
    EXPECT_EQ(g.round.sections.at(0).front().kind, ItemKind::Cereal);
    EXPECT_EQ(g.round.sections.at(4).front().kind, ItemKind::Cereal);
    EXPECT_EQ(g.round.sections.at(14).front().kind, ItemKind::Banana);
    EXPECT_EQ(g.round.sections.at(15).front().kind, ItemKind::Crisps);
    EXPECT_EQ(g.round.sections.at(21).front().kind, ItemKind::Jam);
    EXPECT_EQ(g.round.sections.at(50).front().kind, ItemKind::Cookies);
}

TEST(Store, CheckoutRenumbersTheBottomGondola) {
    TestRig rig;
    Game& g = rig.free_round("checkout");
    // Four sections and 32 shelf items fewer than the zindle aisle has.
    EXPECT_EQ(g.round.sections.size(), 24u);
    for (int id : {40, 41, 50, 51}) EXPECT_TRUE(g.round.sections.count(id)) << id;
    for (int id = 60; id <= 71; ++id) EXPECT_FALSE(g.round.sections.count(id)) << id;
    int shelf_items = 0;
    for (const Item& it : g.round.items) shelf_items += it.sec >= 0;
    EXPECT_EQ(shelf_items, 184);
    EXPECT_EQ(g.round.sections.at(40).front().p.y, 1475.0f);
}

TEST(Store, BananasTwistFillsEvenGroups) {
    TestRig rig;
    Game& g = rig.g();
    g.progress.rounds_played = 5;
    start_round(g);
    g.modes.twist = Twist::Bananas;
    // This is the second build of the same round, so it must replace the first one's sections;
    // otherwise front() could still return an item from before the twist.
    build_store(g);
    // The parity is not that of the section id: 0 and 11 are filled, 1 and 10 are not.
    EXPECT_EQ(g.round.sections.at(0).front().kind, ItemKind::Banana);
    EXPECT_NE(g.round.sections.at(1).front().kind, ItemKind::Banana);
    EXPECT_NE(g.round.sections.at(10).front().kind, ItemKind::Banana);
    EXPECT_EQ(g.round.sections.at(11).front().kind, ItemKind::Banana);
}

TEST(Store, ProduceBuildsTheMelonPyramid) {
    TestRig rig;
    Game& g = rig.free_round("produce");
    int pyramid = 0;
    // disp is an index into g.round.displays, so 0 picks the items of the display whose rectangle
    // is checked below.
    for (const Item& it : g.round.items)
        if (it.disp == 0) {
            ++pyramid;
            EXPECT_EQ(it.kind, ItemKind::Melon);
        }
    EXPECT_EQ(pyramid, 10);
    EXPECT_EQ(g.round.displays[0].r, (Rect{290, 26, 140, 116}));
}

TEST(Store, SaltsAndDisplayFacings) {
    TestRig rig;
    Game& g = rig.free_round();
    for (const Item& it : g.round.items) {
        ASSERT_GE(it.salt, 0);
        ASSERT_LT(it.salt, 997);
        EXPECT_NEAR(it.face.length(), 1.0f, 1e-5f);
    }
    // An unknown name falls back to zindle without an error, which is why test_aisle compares the
    // ids before it uses a row.
    EXPECT_EQ(aisle_row("nowhere").id, "zindle");
}

TEST(Store, SameSeedSameStore) {
    // Both rigs must go through the same calls in the same order, or their generators drift apart
    // despite the shared seed.
    TestRig a(77), b(77);
    Game& ga = a.free_round("frozen");
    Game& gb = b.free_round("frozen");
    ASSERT_EQ(ga.round.items.size(), gb.round.items.size());
    for (std::size_t i = 0; i < ga.round.items.size(); ++i) EXPECT_EQ(ga.round.items[i].salt, gb.round.items[i].salt);
    ASSERT_EQ(ga.hazards.fog.size(), 14u);
    EXPECT_EQ(ga.hazards.fog[3].p, gb.hazards.fog[3].p);
    EXPECT_EQ(ga.score.pa_idle, gb.score.pa_idle);
}
