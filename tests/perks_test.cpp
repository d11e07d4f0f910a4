/*
 * Checks what the equipped perk changes: scream reach and cooldown, the pull on nearby snacks,
 * chewing time, and the rounds that suspend it. The tests work on fresh rigs, mostly setting the
 * perk and toddler state by hand, calling one rule function and reading the state it leaves. The
 * last test goes through the menu actions instead, and opens a second game on the same save
 * directory to see what was kept.
 */
#include <gtest/gtest.h>

#include "sim/progress/progress.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "sim/round/toddler.h"
#include "sim/shell/actions.h"
#include "test_game.h"

namespace {
// Puts an item straight into the round, off the shelf and at height z. It becomes the last of
// round.items, so a test can also read it back through items.back().
Item& loose(Game& g, ItemKind kind, Vec2 at, float z = 0.0f) {
    Item it = new_item(g, at, kind, {1, 0});
    it.shelf = false;
    it.z = z;
    g.round.items.push_back(it);
    return g.round.items.back();
}
}  // namespace

TEST(Perks, LungsScreamFurtherAndWaitLonger) {
    TestRig rig;
    Game& g = rig.quiet_round();
    EXPECT_FLOAT_EQ(scream_r(g), 250.0f);
    EXPECT_FLOAT_EQ(scream_cd_len(g), 6.0f);
    g.shop.perk = Perk::Lungs;
    EXPECT_FLOAT_EQ(scream_r(g), 350.0f);
    do_scream(g);
    // The new cooldown is 1.6 times the plain one: 6 s becomes 9.6 s.
    EXPECT_FLOAT_EQ(g.toddler.scream_cd, 9.6f);
}

TEST(Perks, StickyFingersPullSnacksOnlyWhileTheToddlerRunsHungry) {
    struct Case {
        const char* what;
        ItemKind kind;
        float d;      // how far the snack lies to the right
        float z;
        // 50 counts as standing still and 120 as running, so the limit the pull uses lies between
        // them.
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
        g.toddler.pp = {185, 1000};
        g.shop.perk = Perk::Sticky;
        g.toddler.pspeed = c.speed;
        g.toddler.belly = c.belly;
        // Slow motion never slows the pull: it runs on the platform's own frame time.
        g.shell.frame_dt = 0.05f;
        g.score.slowmo = 1.0f;
        Item& it = loose(g, c.kind, {185 + c.d, 1000}, c.z);
        eat_snacks(g);
        // One 0.05 s frame pulls the snack 13 units, or 260 a second: from x 285 to 272, towards
        // the toddler at 185.
        EXPECT_FLOAT_EQ(g.round.items.back().p.x, c.pulled ? 185 + c.d - 13.0f : 185 + c.d);
        (void)it;
    }
    // Without the perk nothing moves.
    TestRig rig;
    Game& g = rig.quiet_round();
    // Same setup as the first case, so a pull would show as 272.
    g.toddler.pp = {185, 1000};
    g.toddler.pspeed = 120;
    g.shell.frame_dt = 0.05f;
    loose(g, ItemKind::Crisps, {285, 1000});
    eat_snacks(g);
    EXPECT_FLOAT_EQ(g.round.items.back().p.x, 285.0f);
}

TEST(Perks, StickyFingersChewTwiceAsLongAndLookGuiltyMeanwhile) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.toddler.pp = {185, 1000};
    g.shop.perk = Perk::Sticky;
    // Only 15 units away, so a single eat_snacks call starts the chewing.
    loose(g, ItemKind::Crisps, {200, 1000});
    eat_snacks(g);
    EXPECT_FLOAT_EQ(g.toddler.chew_t, 2.2f);
    EXPECT_FALSE(innocent(g));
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
            g.progress.rounds_played = 3;
            g.shop.owned.add(Perk::Lungs);
            g.shop.perk = Perk::Lungs;
            if (std::string(mode) == "daily") {
                activate(g, Action::Daily);
            } else {
                activate(g, Action::Party2);
                activate(g, Action::PartyGo);
            }
            EXPECT_EQ(perk_in_play(g), std::nullopt);
            EXPECT_FLOAT_EQ(scream_r(g), 250.0f);
            save_game(g);
            // Opened while the first game still lives, so it knows only what save_game wrote, as
            // after a crash. No daily or party is running in it, so the perk counts again.
            TestRig crashed(1, dir.path);
            EXPECT_EQ(crashed.g().shop.perk, Perk::Lungs);
            EXPECT_EQ(perk_in_play(crashed.g()), Perk::Lungs);
            g.shell.screen = Screen::Play;
            end_round(g, Outcome::Checkout);
            finish_round(g);
            EXPECT_EQ(g.shop.perk, Perk::Lungs);
        }
    }
}
