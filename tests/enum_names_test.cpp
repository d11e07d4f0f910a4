/*
 * Guards the links between enums, their text names and the content tables. Names are looked up in
 * both directions, and in several tables an enum value is also the row number, so reordering one
 * side alone would silently pair values with the wrong rows. The tests walk the tables by index,
 * pin some names literally, and check what each lookup answers for text it does not know. Some of
 * these names are kept in the save, so changing one affects more than display.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "content/aisles.h"
#include "content/hats.h"
#include "content/controls.h"
#include "content/goals.h"
#include "content/items.h"
#include "content/outfits.h"
#include "content/perks.h"
#include "content/powers.h"
#include "content/shopper_types.h"
#include "content/twists.h"
#include "sim/progress/shop_tab.h"
#include "sim/round/actors.h"
#include "sim/round/mess_records.h"
#include "sim/round/outcome.h"
#include "sim/round/shopper.h"
#include "sim/shell/screen.h"

namespace {
// Every value of a table comes back from its own name, and the names are all different.
template <class E, std::size_t N>
void round_trips(const EnumNames<E, N>& table) {
    // Casting the index assumes the enum counts up from 0 without gaps, in the order of the table.
    for (std::size_t i = 0; i < N; ++i) {
        const E e = static_cast<E>(i);
        EXPECT_EQ(table.find(table(e)), e) << table(e);
        // Comparing with the earlier names alone still covers each pair once. A duplicate would
        // make find return the same value for two names.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(table.names[i], table.names[j]);
    }
    EXPECT_EQ(table.find("no such name"), std::nullopt);
    EXPECT_EQ(table(static_cast<E>(N)), "") << "a value past the table has no name";
}
}  // namespace

// These enums have an EnumNames table of their own. Those named by the ids of a content table,
// such as boosts and perks, are checked in separate tests below.
TEST(EnumNames, EveryTableRoundTripsItsNames) {
    round_trips(SCREEN_NAMES);
    round_trips(MUM_STATE_NAMES);
    round_trips(DAD_STATE_NAMES);
    round_trips(SHOPPER_STATE_NAMES);
    round_trips(SLICK_KIND_NAMES);
    round_trips(OUTCOME_NAMES);
    round_trips(HAT_NAMES);
    round_trips(GOAL_EVENT_NAMES);
    round_trips(SHOP_TAB_NAMES);
    round_trips(ITEM_KIND_NAMES);
    round_trips(OUTFIT_NAMES);
}

// The lookups answer unknown text in two ways. Where the game needs some value, they give a
// default, such as the title screen or the outfits tab; where nothing is a valid answer, as with a
// boost card, they give nullopt.
TEST(EnumNames, NamesReadFromOutsideFallBackWhereTheyMust) {
    EXPECT_EQ(screen_named("party_next"), Screen::PartyNext);
    EXPECT_EQ(screen_named("no_such_screen"), Screen::Title) << "an unknown screen is the title";
    EXPECT_EQ(screen_named(""), Screen::Title);
    EXPECT_EQ(boost_named("nope"), std::nullopt) << "an unknown card picks nothing";
    EXPECT_EQ(outcome_named("busted"), Outcome::Busted);
    EXPECT_EQ(outcome_named("won?"), Outcome::None) << "an unknown ending is no ending";
    EXPECT_EQ(shop_tab_named("perks"), ShopTab::Perks);
    EXPECT_EQ(shop_tab_named("hats"), ShopTab::Outfits) << "an unknown tab opens the outfits";
    EXPECT_EQ(item_kind_named("icecream"), ItemKind::Icecream);
    EXPECT_EQ(item_kind_named("peel"), ItemKind::Cereal) << "an unknown kind is the first row, as item_def answered";
    EXPECT_EQ(item_kind_named(""), ItemKind::Cereal);
}

TEST(EnumNames, BoostsFollowTheOrderOfTheirTable) {
    // The ids of BOOSTS are the boosts' names: the enum must list them in the same order.
    const std::pair<Boost, const char*> rows[] = {
        {Boost::Butter, "butter"}, {Boost::Banana, "banana"}, {Boost::Domino, "domino"},
        {Boost::Keeper, "keeper"}, {Boost::Angel, "angel"},   {Boost::Lava, "lava"},
        {Boost::Tornado, "tornado"}, {Boost::Lucky, "lucky"},
    };
    // The size check makes a new boost fail here until it gets a row of its own, and it stops the
    // test before a partial list can pass.
    ASSERT_EQ(std::size(rows), BOOSTS.size());
    for (const auto& [b, name] : rows) {
        EXPECT_EQ(name_of(b), name);
        EXPECT_EQ(boost_named(name), b);
    }
}

TEST(EnumNames, ShopperKindsFollowTheOrderOfTheirTable) {
    const auto& table = shopper_types();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto k = static_cast<ShopperKind>(i);
        EXPECT_EQ(table[i].kind, k) << table[i].name;
        // Addresses are compared, not contents: both lookups, by kind and by name, must hand back
        // the table's own row and not a copy or a lookalike.
        EXPECT_EQ(&shopper_type(k), &table[i]);
        EXPECT_EQ(&shopper_type(name_of(k)), &table[i]);
    }
    EXPECT_EQ(name_of(ShopperKind::MallWalker), "Mall Walker");
    EXPECT_EQ(&shopper_type("Nobody"), &table.front()) << "an unknown name is the first row";
}

TEST(EnumNames, ItemKindsFollowTheOrderOfTheItemTable) {
    // The item table's order is the atlas's row order: the enum must list the kinds the same way.
    const auto& table = items_table();
    // The name list and the item table are kept separately, so their lengths are compared before
    // one index is used for both.
    ASSERT_EQ(table.size(), ITEM_KIND_NAMES.names.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto k = static_cast<ItemKind>(i);
        EXPECT_EQ(table[i].kind, k) << ITEM_KIND_NAMES.names[i];
        EXPECT_EQ(&item_def(k), &table[i]);
        EXPECT_EQ(item_index(k), static_cast<int>(i));
    }
    // The loop above proves that the enum and the table agree, but not that the names line up with
    // them. These literal pairs tie some kinds to their text.
    const std::pair<ItemKind, const char*> rows[] = {
        {ItemKind::Cereal, "cereal"}, {ItemKind::Balls, "balls"}, {ItemKind::Melon, "melon"},
        {ItemKind::Icecream, "icecream"}, {ItemKind::Lettuce, "lettuce"}, {ItemKind::Soda, "soda"},
    };
    for (const auto& [k, name] : rows) EXPECT_EQ(name_of(k), name);
}

TEST(EnumNames, ItemKindsSortByNameWhereTheOrderIsSeen) {
    // The stocked kinds are listed in name order, never in table order.
    std::vector<ItemKind> all;
    for (const ItemDef& d : items_table()) all.push_back(d.kind);
    std::sort(all.begin(), all.end(), ItemKindByName{});
    // Strictly less, so the check also fails if two kinds share a name. Cereal, the table's first
    // row, is not first here, which shows that the sort really follows names.
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(name_of(all[i - 1]), name_of(all[i]));
    EXPECT_EQ(all.front(), ItemKind::Apple);
    EXPECT_EQ(all.back(), ItemKind::Tomato);
}

TEST(EnumNames, ControlsFollowTheOrderOfTheirTable) {
    const std::pair<Control, const char*> rows[] = {
        {Control::Left, "left"},     {Control::Right, "right"}, {Control::Up, "up"},     {Control::Down, "down"},
        {Control::Scream, "scream"}, {Control::Brown, "brown"}, {Control::Pause, "pause"},
    };
    // Adding a control without extending the list above stops the test here.
    ASSERT_EQ(std::size(rows), CONTROLS.size());
    for (const auto& [c, name] : rows) EXPECT_EQ(name_of(c), name);
}

TEST(EnumNames, StreamsWriteTheName) {
    std::ostringstream os;
    // Each enum goes straight into the stream, so this also shows that they print their lower-case
    // table name and not a number. Failure messages in other tests rely on the same output.
    os << Screen::TripEnd << ' ' << MumState::Hunt << ' ' << ShopperState::Restock << ' ' << DadState::Sleep;
    EXPECT_EQ(os.str(), "trip_end hunt restock sleep");
}

TEST(EnumNames, PowersFollowTheOrderOfTheirTable) {
    const std::pair<Power, const char*> rows[] = {
        {Power::Zoomies, "zoomies"}, {Power::Wrecking, "wrecking"}, {Power::Pacifier, "pacifier"},
        {Power::Magnet, "magnet"},   {Power::Sonic, "sonic"},       {Power::Juice, "juice"},
    };
    // As with boosts, the count has to match, so a power added to the table cannot go untested.
    ASSERT_EQ(std::size(rows), POWERS.size());
    for (const auto& [p, name] : rows) EXPECT_EQ(name_of(p), name);
}

TEST(EnumNames, TwistsFollowTheOrderOfTheirTable) {
    const std::pair<Twist, const char*> rows[] = {
        {Twist::Bananas, "bananas"}, {Twist::Hiccups, "hiccups"}, {Twist::Wet, "wet"},
        {Twist::Sale, "sale"},       {Twist::Sugar, "sugar"},     {Twist::Glasses, "glasses"},
    };
    ASSERT_EQ(std::size(rows), TWISTS.size());
    for (const auto& [t, name] : rows) EXPECT_EQ(name_of(t), name);
    // The twist is optional, and twist_name accepts the missing case, which name_of on a plain
    // Twist could not express.
    EXPECT_EQ(twist_name(std::nullopt), "") << "no twist is written as nothing";
}

TEST(EnumNames, PerksFollowTheOrderOfTheShop) {
    ASSERT_EQ(PERKS.size(), 4u);
    for (std::size_t i = 0; i < PERKS.size(); ++i) {
        // Both directions are checked against the position in PERKS: the id must find the enum
        // value with that number, and the value must give back the same id.
        EXPECT_EQ(perk_named(PERKS[i].id), static_cast<Perk>(i));
        EXPECT_EQ(name_of(static_cast<Perk>(i)), PERKS[i].id);
    }
    EXPECT_EQ(name_of(Perk::Noodle), "noodle");
    // An empty id means that nothing is equipped, so it has to come back as nullopt and not as the
    // first perk.
    EXPECT_EQ(perk_named(""), std::nullopt) << "no perk worn";
    EXPECT_EQ(perk_named("dino"), std::nullopt) << "an outfit is no perk";
}

TEST(EnumNames, OutfitsFollowTheOrderOfTheShop) {
    ASSERT_EQ(OUTFITS.size(), OUTFIT_NAMES.names.size());
    for (std::size_t i = 0; i < OUTFITS.size(); ++i) {
        // The index ties three things together: the row in OUTFITS, the enum value and its name.
        // Moving a row without moving the enum value fails here.
        EXPECT_EQ(outfit_named(OUTFITS[i].id), static_cast<Outfit>(i)) << OUTFITS[i].id;
        EXPECT_EQ(name_of(static_cast<Outfit>(i)), OUTFITS[i].id);
    }
    // The save keeps these ids.
    EXPECT_EQ(name_of(Outfit::Hivis), "hivis");
    EXPECT_EQ(name_of(Outfit::Golden), "golden");
    EXPECT_EQ(outfit_named(""), std::nullopt) << "no outfit worn";
    EXPECT_EQ(outfit_named("sprinter"), std::nullopt) << "an unknown id is no outfit";
    // Perks and outfits are separate sets of ids, so an id from one must not be found in the
    // other.
    EXPECT_EQ(outfit_named("lungs"), std::nullopt) << "a perk is no outfit";
}

TEST(EnumNames, AislesFollowTheUnlockOrder) {
    // The enum value is the aisle's place in the unlock order, so inserting an aisle in the middle
    // shifts the number of each later one.
    ASSERT_EQ(aisles().size(), 4u);
    for (std::size_t i = 0; i < aisles().size(); ++i) {
        EXPECT_EQ(aisle_named(aisles()[i].id), static_cast<Aisle>(i));
        EXPECT_EQ(name_of(static_cast<Aisle>(i)), aisles()[i].id);
    }
    EXPECT_EQ(name_of(Aisle::Checkout), "checkout");
    // Unlike perks and outfits, an aisle name has no empty answer: a round must take place
    // somewhere, so unknown text leads to the first aisle.
    EXPECT_EQ(aisle_named("moon"), Aisle::Zindle) << "an unknown aisle is the first one";
    EXPECT_EQ(aisle_named(""), Aisle::Zindle);
}

TEST(EnumNames, EveryShopperWearsAHatTheArtKnows) {
    // The hat is plain text in the shopper table. It is turned into the enum and back, and a
    // misspelt one would return as different text and fail, with the shopper's name in the
    // message.
    for (const ShopperType& t : shopper_types()) EXPECT_EQ(name_of(hat_named(t.hat)), t.hat) << t.name;
}
