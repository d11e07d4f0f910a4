/*
 * Covers what a look makes of what it sees: misbehaviour adds up to a count and in the end a bust,
 * while holding still earns rewards. It also checks what hides the toddler, how far and wide the
 * cone reaches, and the time-out after a count. The path is the same throughout: MumScene sets her
 * looking at a toddler a given gap away, wriggle or freeze decides the behaviour, and steps of 0.1
 * s fill or drain seen. look begins a new look within the same scene.
 */
#include <gtest/gtest.h>

#include "content/mum_lines.h"
#include "content/palette.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "mum_scene.h"

namespace {
bool in(const std::vector<std::string>& pool, const std::string& s) {
    return std::find(pool.begin(), pool.end(), s) != pool.end();
}
}  // namespace

TEST(MumLook, MisbehavingInTheConeCountsOnceSeenForMumSee) {
    MumScene m;
    Game& g = m.g;
    // A running combo, so that its reset to zero by the count can be observed.
    g.score.combo = 7;
    g.score.combo_t = 1.0f;
    g.mum_watch.suspicion = 20.0f;
    m.wriggle();
    m.steps(2);
    EXPECT_EQ(g.mum_watch.strikes, 0);
    EXPECT_NEAR(g.mum.seen, 0.2f, 1e-5f);
    m.steps(1);  // 0.3 s seen: exactly enough
    EXPECT_EQ(g.mum_watch.strikes, 1);
    EXPECT_FLOAT_EQ(g.mum.seen, 0.0f);
    EXPECT_EQ(g.mum.state, MumState::Gag);
    EXPECT_FLOAT_EQ(g.mum.timer, 1.8f);
    // Set, not added to: it was below 20 before the count, and a count in a hunt brings 100 down
    // to the same 55.
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 55.0f);
    EXPECT_EQ(g.score.combo, 0);
    EXPECT_FLOAT_EQ(g.mum_watch.timeout_t, 1.2f);
    EXPECT_TRUE(in(COUNT_ONE, g.mum.line));
    EXPECT_TRUE(m.popped(PopTag::Count, "THAT'S ONE!"));
    EXPECT_GE(g.shell.shake, 8.0f);
    EXPECT_FALSE(g.mum.angel);

    // The second count is TWO, in red; a normal round is still on.
    g.score.pops.clear();
    // The first count put her in Gag and emptied seen, so a new look and another full three steps
    // are needed.
    m.look();
    m.steps(3);
    EXPECT_EQ(g.mum_watch.strikes, 2);
    EXPECT_TRUE(in(COUNT_TWO, g.mum.line));
    ASSERT_FALSE(g.score.pops.empty());
    EXPECT_EQ(g.score.pops.back().base, "THAT'S TWO!");
    EXPECT_EQ(g.score.pops.back().col, RED);
    EXPECT_EQ(g.round.outcome, Outcome::None);
}

TEST(MumLook, TheSightingThatReachesTheLimitBusts) {
    struct Case {
        const char* name;
        bool trip;
        int strikes_before;
    };
    // A normal round ends at the third count, a trip at the second, and a trip's counts carry over
    // from leg to leg.
    for (const Case& c : {Case{"third of a normal round", false, 2}, Case{"second of a trip, from an earlier leg", true, 1}}) {
        SCOPED_TRACE(c.name);
        MumScene m;
        Game& g = m.g;
        if (c.trip) g.modes.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
        g.mum_watch.strikes = c.strikes_before;
        g.mum.seen = 0.25f;  // left over from an earlier look
        m.wriggle();
        // With 0.25 left over, one step makes 0.35, past the 0.3 that counts.
        m.steps(1);
        EXPECT_EQ(g.round.outcome, Outcome::Busted);
        EXPECT_EQ(g.mum_watch.strikes, c.strikes_before + 1);
        // A bust leaves her in Hunt, whereas an ordinary count moves her to Gag.
        EXPECT_EQ(g.mum.state, MumState::Hunt);
        EXPECT_TRUE(in(BUSTED, g.mum.line));
        // The round is over: nothing more happens to her.
        Vec2 at = g.mum.p;
        update_play(g, 0.1f);
        EXPECT_EQ(g.mum.state, MumState::Hunt);
        EXPECT_EQ(g.mum.p, at);
    }
}

TEST(MumLook, WhatCountsAsInnocent) {
    struct Case {
        const char* name;
        float speed;
        float chew;
        // Negative means that nothing is being held; zero already counts as clenching, which is
        // why the idle rows use -1.
        float brown;
        bool push;
        bool innocent;
    };
    const Case cases[] = {
        {"standing still", 0, 0, -1, false, true},
        {"just under STILL", 24, 0, -1, false, true},
        {"walking", 30, 0, -1, false, false},
        {"chewing", 0, 0.5f, -1, false, false},
        {"clenching a Code Brown", 0, 0, 0.0f, false, false},
        {"pushing a shelf", 0, 0, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MumScene m;
        Game& g = m.g;
        g.toddler.pspeed = c.speed;
        g.toddler.pv = {0, c.speed};
        g.toddler.chew_t = c.chew;
        g.toddler.brown_hold = c.brown;
        g.toddler.pushing = c.push;
        EXPECT_EQ(innocent(g), c.innocent);
        // 0.4 s, one step more than a count needs. It checks that the look itself agrees with
        // innocent, both for counts and for angels.
        m.steps(4);
        EXPECT_EQ(g.mum_watch.strikes, c.innocent ? 0 : 1);
        EXPECT_EQ(g.mum.angel, c.innocent);
    }
}

TEST(MumLook, SlidingOnTheIceWithoutInputIsFrozen) {
    MumScene m(380.0f, "frozen");
    Game& g = m.g;
    g.toddler.pspeed = 150.0f;
    g.toddler.pv = {0, 150};
    // No input at all: on ice a slide of 150 is then excused, though on an ordinary floor 30 is
    // already too fast. Any input spoils it, and so does a speed of 180.
    g.toddler.last_move = {};
    EXPECT_TRUE(innocent(g));
    g.toddler.last_move = {0.5f, 0};
    EXPECT_FALSE(innocent(g));
    g.toddler.last_move = {};
    g.toddler.pspeed = 180.0f;
    EXPECT_FALSE(innocent(g));
}

TEST(MumLook, AnInnocentLookIsAnAngelAndSeenDrainsAway) {
    MumScene m;
    Game& g = m.g;
    g.mum.seen = 0.25f;
    m.freeze();
    m.steps(1);
    EXPECT_TRUE(g.mum.angel);
    EXPECT_EQ(g.score.stats.get(Stat::Angels), 1);
    // Drains as fast as it fills, 0.1 a step. The five steps that follow would take it to -0.35,
    // so it has to stop at zero.
    EXPECT_NEAR(g.mum.seen, 0.15f, 1e-5f);
    m.steps(5);
    EXPECT_EQ(g.score.stats.get(Stat::Angels), 1);  // once per look
    EXPECT_FLOAT_EQ(g.mum.seen, 0.0f);
    // Without recent mischief there is nothing to deny.
    EXPECT_EQ(g.score.stats.get(Stat::Deniable), 0);
    EXPECT_TRUE(g.score.stamps.empty());
    EXPECT_EQ(g.mum_watch.strikes, 0);
}

TEST(MumLook, FreezingInTheConePaysDeniableForRecentMischief) {
    struct Case {
        const char* name;
        float recent;
        bool angel_boost;
        // The recent mischief with a floor of 100, then doubled by the boost: 30 gives 100, 640
        // gives 640, and 640 with the boost gives 1280.
        float bonus;
        const char* sub;
    };
    const Case cases[] = {
        {"a little mischief pays at least 100", 30, false, 100, "+100  (Mum saw nothing)"},
        {"a lot pays it all back", 640, false, 640, "+640  (Mum saw nothing)"},
        {"Angel Face doubles it", 640, true, 1280, "+1,280  (Mum saw nothing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MumScene m;
        Game& g = m.g;
        add_chaos(g, c.recent);
        if (c.angel_boost) g.powers.boosts = {Boost::Angel};
        // Taken after add_chaos, so the difference below is the bonus alone.
        const float before = g.score.chaos;
        m.freeze();
        m.steps(1);
        EXPECT_FLOAT_EQ(g.score.chaos - before, c.bonus);
        EXPECT_EQ(g.score.stats.get(Stat::Deniable), 1);
        EXPECT_FLOAT_EQ(g.score.slowmo, 0.7f);
        // Stops the test here if there is no stamp, since the next lines read stamps[0].
        ASSERT_EQ(g.score.stamps.size(), 1u);
        EXPECT_TRUE(in(DENY, g.score.stamps[0].s));
        EXPECT_EQ(g.score.stamps[0].sub, c.sub);
        // Paid once per look, then again in the next look.
        m.steps(5);
        EXPECT_EQ(g.score.stats.get(Stat::Deniable), 1);
        // Gives the new look something to deny; without recent mischief an innocent look pays no
        // such bonus.
        add_chaos(g, 50);
        m.look();
        m.steps(1);
        EXPECT_EQ(g.score.stats.get(Stat::Deniable), 2);
    }
}

TEST(MumLook, CloseCallOnlyWithinCloseRange) {
    for (float gap : {150.0f, 250.0f}) {
        SCOPED_TRACE(gap);
        MumScene m(gap);
        Game& g = m.g;
        m.freeze();
        m.steps(3);
        const bool close = gap < 200.0f;
        EXPECT_EQ(g.score.stats.get(Stat::Close), close ? 1 : 0);
        // There was no mischief beforehand, so chaos holds the close-call award alone: 200 at a
        // gap of 150 and nothing at 250.
        EXPECT_FLOAT_EQ(g.score.chaos, close ? 200.0f : 0.0f);
        EXPECT_EQ(m.popped(PopTag::Close, "CLOSE CALL! +200"), close);
    }
}

TEST(MumLook, HiddenToddlersAreNotSeen) {
    struct Case {
        const char* name;
        // Changes a fresh scene so that one thing alone hides the toddler. A plain function
        // pointer will do because the lambdas capture nothing.
        void (*hide)(MumScene&);
    };
    const Case cases[] = {
        {"behind her",
         [](MumScene& m) {
             // She faces down the lane, as y grows downwards, while the toddler is up the lane
             // from her.
             m.g.mum.base = m.g.mum.dir = {0, 1};
         }},
        {"out of range",
         [](MumScene& m) {
             // 520 away is beyond the 470 of a calm cone but within the 580 of full suspicion, so
             // this case depends on her being calm.
             m.g.toddler.pp = {535, 1880 - 520};
         }},
        {"behind the island",
         [](MumScene& m) {
             m.g.mum.p = {185, 1700};
             m.g.toddler.pp = {535, 1700};
             // Both have moved, so she is aimed at the toddler again. At 350 apart the toddler is
             // within range, leaving only the island in between.
             m.look();
         }},
        {"with the pacifier", [](MumScene& m) { m.g.powers.power = Power::Pacifier; }},
        {"in a flour cloud",
         [](MumScene& m) {
             FlourCloud f;
             f.p = m.g.toddler.pp;
             // Old enough for the cloud to have grown, and well short of the 7 s at which it stops
             // hiding.
             f.t = 1.0f;
             m.g.mess.flours.push_back(f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MumScene m;
        c.hide(m);
        m.wriggle();
        // A full second, over three times what a count needs. Being hidden must not earn an angel
        // either, although nothing was seen.
        m.steps(10);
        EXPECT_EQ(m.g.mum_watch.strikes, 0);
        EXPECT_FALSE(m.g.mum.angel);
    }
}

TEST(MumLook, ConeGrowsWithSuspicionAndModifiers) {
    MumScene m;
    Game& g = m.g;
    g.mum_watch.suspicion = 0.0f;
    EXPECT_FLOAT_EQ(mum_range(g), 470.0f);
    EXPECT_FLOAT_EQ(mum_half(g.mum_watch), 0.5f);
    g.mum_watch.suspicion = 100.0f;
    EXPECT_FLOAT_EQ(mum_range(g), 580.0f);
    EXPECT_FLOAT_EQ(mum_half(g.mum_watch), 0.75f);
    g.mum_watch.suspicion = 0.0f;
    g.mum_watch.mum_ups = {"glasses"};
    EXPECT_NEAR(mum_range(g), 470.0f * 1.18f, 1e-3f);
    g.modes.twist = Twist::Glasses;
    EXPECT_NEAR(mum_range(g), 470.0f * 1.18f * 0.75f, 1e-3f);
    g.round.aisle = Aisle::Frozen;
    // The factors multiply: 470 becomes 554.6 with the upgrade, 415.95 with the twist and about
    // 299.5 in the frozen aisle.
    EXPECT_NEAR(mum_range(g), 470.0f * 1.18f * 0.75f * 0.72f, 1e-3f);

    // The eyes upgrade sees a short way behind her.
    MumScene back(150.0f);
    back.g.mum.base = back.g.mum.dir = {0, 1};
    back.wriggle();
    back.steps(3);
    EXPECT_EQ(back.g.mum_watch.strikes, 0);
    back.g.mum_watch.mum_ups = {"eyes"};
    back.look();
    // look turns her towards the toddler, so she has to be turned away again; otherwise an
    // ordinary sighting would make the count.
    back.g.mum.base = back.g.mum.dir = {0, 1};
    back.steps(3);
    EXPECT_EQ(back.g.mum_watch.strikes, 1);
}

TEST(MumLook, TheLookSweepsAndEndsWithAClearLine) {
    MumScene m(380.0f);
    Game& g = m.g;
    g.toddler.pp = {185, 1000};  // well out of sight
    // The sweep angle after 0.5 s: sin(1.1) * 0.45, about 0.4 radians.
    const float swing = std::sin(0.5f * 2.2f) * 0.45f;
    m.steps(5);
    // With y growing downwards, atan2(x, -y) measures the angle from straight up the lane, which
    // is where this look is centred.
    EXPECT_NEAR(std::atan2(g.mum.dir.x, -g.mum.dir.y), swing, 1e-4f);
    m.steps(19);  // 2.4 s in all, give or take rounding
    EXPECT_EQ(g.mum.state, MumState::Look);
    m.steps(1);
    EXPECT_EQ(g.mum.state, MumState::Browse);
    // At 30 of 150 seconds the factor is 1 - 0.45 * 0.2 = 0.91, so the next look is due in 4.55 to
    // 7.28 seconds.
    const float late = std::lerp(1.0f, 0.55f, 30.0f / 150.0f);
    EXPECT_GE(g.mum.timer, 5.0f * late);
    EXPECT_LE(g.mum.timer, 8.0f * late);
    EXPECT_TRUE(in(MUM_CLEAR, g.mum.line));
}

TEST(MumLook, ACountHoldsTheToddlerStillFor1Point2Seconds) {
    MumScene m;
    Game& g = m.g;
    m.rig.keys.down.insert(Key::Up);  // running away up the lane, in plain view
    // Gives up after 40 frames, or 2 s, so a sighting that never comes fails the assertion below
    // instead of hanging.
    int frames = 0;
    while (g.mum_watch.strikes == 0 && frames++ < 40) update_play(g, 0.05f);
    ASSERT_EQ(g.mum_watch.strikes, 1);
    EXPECT_FLOAT_EQ(g.mum_watch.timeout_t, 1.2f);

    // Still holding Up: the toddler skids to a stop and stays there until the time-out ends.
    for (int i = 0; i < 8; ++i) update_play(g, 0.05f);
    // The position after 0.4 s of skidding; from here on only a small remainder of movement is
    // allowed.
    const Vec2 held = g.toddler.pp;
    for (int i = 0; i < 16; ++i) {  // 24 frames in all: 1.2 s
        update_play(g, 0.05f);
        // The key is still down, so an empty move shows that input is ignored, not merely that the
        // toddler is slow.
        EXPECT_EQ(g.toddler.last_move, Vec2{});
    }
    EXPECT_LT(dist(g.toddler.pp, held), 2.0f);
    // A small tolerance, because 24 subtractions of 0.05 from 1.2 may not end exactly at zero.
    EXPECT_LE(g.mum_watch.timeout_t, 1e-4f);
    for (int i = 0; i < 10; ++i) update_play(g, 0.05f);
    // Up the lane means a smaller y, so this is positive once the held key works again: over 60
    // units in half a second.
    EXPECT_GT(held.y - g.toddler.pp.y, 60.0f);
}
