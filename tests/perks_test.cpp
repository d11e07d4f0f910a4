#include <gtest/gtest.h>

#include "test_game.h"

namespace {
Item& loose(Game& g, ItemKind kind, Vec2 at, float z = 0.0f) {
    Item it = g.new_item(at, kind, {1, 0});
    it.shelf = false;
    it.z = z;
    g.items.push_back(it);
    return g.items.back();
}
}  // namespace

TEST(Perks, LungsScreamFurtherAndWaitLonger) {
    TestRig rig;
    Game& g = rig.quiet_round();
    EXPECT_FLOAT_EQ(g.scream_r(), 250.0f);
    EXPECT_FLOAT_EQ(g.scream_cd_len(), 6.0f);
    g.perk = "lungs";
    EXPECT_FLOAT_EQ(g.scream_r(), 350.0f);
    g.do_scream();
    EXPECT_FLOAT_EQ(g.scream_cd, 9.6f);
}

TEST(Perks, StickyFingersPullSnacksOnlyWhileTheToddlerRunsHungry) {
    struct Case {
        const char* what;
        ItemKind kind;
        float d;      // how far the snack lies to the right
        float z;
        float speed;  // the toddler's
        float belly;
        bool pulled;
    };
    const Case cases[] = {
        {"in range while running", ItemKind::Crisps, 100, 0, 120, 0, true},
        {"out of range", ItemKind::Crisps, 111, 0, 120, 0, false},
        {"standing still", ItemKind::Crisps, 100, 0, 50, 0, false},
        {"belly full", ItemKind::Crisps, 100, 0, 120, 100, false},
        {"not edible", ItemKind::Cereal, 100, 0, 120, 0, false},
        {"still in the air", ItemKind::Crisps, 100, 9, 120, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestRig rig;
        Game& g = rig.quiet_round();
        g.pp = {185, 1000};
        g.perk = "sticky";
        g.pspeed = c.speed;
        g.belly = c.belly;
        // Slow motion never slows the pull: it runs on the platform's own frame time.
        g.frame_dt = 0.05f;
        g.slowmo = 1.0f;
        Item& it = loose(g, c.kind, {185 + c.d, 1000}, c.z);
        g.eat_snacks();
        EXPECT_FLOAT_EQ(g.items.back().p.x, c.pulled ? 185 + c.d - 13.0f : 185 + c.d);
        (void)it;
    }
    // Without the perk nothing moves.
    TestRig rig;
    Game& g = rig.quiet_round();
    g.pp = {185, 1000};
    g.pspeed = 120;
    g.frame_dt = 0.05f;
    loose(g, ItemKind::Crisps, {285, 1000});
    g.eat_snacks();
    EXPECT_FLOAT_EQ(g.items.back().p.x, 285.0f);
}

TEST(Perks, StickyFingersChewTwiceAsLongAndLookGuiltyMeanwhile) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.pp = {185, 1000};
    g.perk = "sticky";
    loose(g, ItemKind::Crisps, {200, 1000});
    g.eat_snacks();
    EXPECT_FLOAT_EQ(g.chew_t, 2.2f);
    EXPECT_FALSE(g.innocent());
}

// Daily and party rounds play without the perk, and the equipped choice is never cleared: a save
// written mid-round (a late leaderboard reply does that) keeps it, so a crash then loses nothing.
TEST(Perks, OffInDailyAndPartyRoundsWhileTheSaveKeepsIt) {
    for (const char* mode : {"daily", "party"}) {
        SCOPED_TRACE(mode);
        ScratchDir dir;
        {
            TestRig rig(1, dir.path);
            Game& g = rig.g();
            g.rounds_played = 3;
            g.owned = {"lungs"};
            g.perk = "lungs";
            if (std::string(mode) == "daily") {
                g.activate("daily");
            } else {
                g.activate("party_2");
                g.activate("party_go");
            }
            EXPECT_EQ(g.perk_in_play(), std::nullopt);
            EXPECT_FLOAT_EQ(g.scream_r(), 250.0f);
            g.save_game();
            TestRig crashed(1, dir.path);
            EXPECT_EQ(crashed.g().perk, "lungs");
            EXPECT_EQ(crashed.g().perk_in_play(), Perk::Lungs);
            g.screen = Screen::Play;
            g.end_round(Outcome::Checkout);
            g.finish_round();
            EXPECT_EQ(g.perk, "lungs");
        }
    }
}
