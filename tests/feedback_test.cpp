/*
 * Checks the feedback a player sees and hears about, kept in g.score: announcements, stamps, pops,
 * particles and Mum's shopping list. Tests trigger an effect, advance time by hand and read the
 * state back. update_overlays ages the announcement and the stamps, age_feedback ages pops and
 * particles, and update_list works from g.round.elapsed, which the tests set directly. The last
 * test lets an Autopilot play real frames instead. Every test builds its own TestRig, so no state
 * carries over between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "tools/autopilot.h"
#include "content/mum_list.h"
#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/pop_sizes.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "test_game.h"

TEST(Feedback, PaDropsALineOverAFreshOneUnlessForced) {
    TestRig rig;
    Game& g = rig.free_round();
    // Starts away from 12 so that the check below proves pa_say resets the idle timer.
    g.score.pa_idle = 3.0f;
    pa_say(g, "first");
    EXPECT_EQ(g.score.pa.s, "first");
    EXPECT_FLOAT_EQ(g.score.pa.t, 4.5f);
    EXPECT_FLOAT_EQ(g.score.pa_idle, 12.0f);

    update_overlays(g, 1.5f);  // 3 s left
    pa_say(g, "lost");
    EXPECT_EQ(g.score.pa.s, "first");
    pa_say(g, "forced", true);
    EXPECT_EQ(g.score.pa.s, "forced");
    EXPECT_FLOAT_EQ(g.score.pa.t, 4.5f);

    // The forced line restarted at 4.5 s, so 3.7 s leaves 0.8 s, few enough for an unforced line
    // to replace it. With 3 s left the same call was dropped.
    update_overlays(g, 3.7f);  // 0.8 s left
    pa_say(g, "next");
    EXPECT_EQ(g.score.pa.s, "next");
    // A step far longer than the line's time must stop at zero, not go negative.
    update_overlays(g, 10.0f);
    EXPECT_FLOAT_EQ(g.score.pa.t, 0.0f);
}

TEST(Feedback, StampQueueHoldsThreeAndTheNewestTakesTheLastPlace) {
    TestRig rig;
    Game& g = rig.free_round();
    // A, B and C fill the queue; D then overwrites C, so stamps already ahead in the queue keep
    // their turn.
    for (const char* s : {"A", "B", "C", "D"}) big_stamp(g, s, "", WHITE);
    ASSERT_EQ(g.score.stamps.size(), 3u);
    EXPECT_EQ(g.score.stamps[0].s, "A");
    EXPECT_EQ(g.score.stamps[1].s, "B");
    EXPECT_EQ(g.score.stamps[2].s, "D");
    // Only the showing stamp ages, and it keeps its full time.
    update_overlays(g, 1.55f);
    EXPECT_EQ(g.score.stamps[0].s, "A");
    EXPECT_FLOAT_EQ(g.score.stamps[1].t, 0.0f);
    // 1.65 s in total takes A past its life, which lies between 1.55 s and this. B moves to the
    // front.
    update_overlays(g, 0.1f);
    ASSERT_EQ(g.score.stamps.size(), 2u);
    EXPECT_EQ(g.score.stamps[0].s, "B");
}

TEST(Feedback, StampsKeepAgeingDuringHitstop) {
    TestRig rig;
    Game& g = rig.free_round();
    g.shell.screen = Screen::Play;
    big_stamp(g, "A", "", WHITE);
    // The freeze outlasts the 40 steps of 0.05 s, 2 s in all. The round clock must stay at zero
    // while the stamp still runs out.
    g.score.hitstop = 5.0f;
    for (int i = 0; i < 40; ++i) update_play(g, 0.05f);
    EXPECT_TRUE(g.score.stamps.empty());
    EXPECT_FLOAT_EQ(g.round.elapsed, 0.0f);
}

TEST(Feedback, TaggedPopsMergeIntoACounter) {
    TestRig rig;
    Game& g = rig.free_round();
    // Each merge moves the pop 30 % of the way to the new place: 100 + 0.3 * 100 = 130, then 130 +
    // 0.3 * 70 = 151. Text, colour and size stay those of the first pop.
    pop(g, {100, 100}, "BONK!", WHITE, 30, PopTag::Bonk);
    age_feedback(g, 0.3f);
    pop(g, {200, 100}, "CRASH!", RED, 40, PopTag::Bonk);
    age_feedback(g, 0.3f);
    pop(g, {200, 100}, "WHAM!", RED, 40, PopTag::Bonk);
    ASSERT_EQ(g.score.pops.size(), 1u);
    const Pop& p = g.score.pops[0];
    EXPECT_EQ(p.s, "BONK! x3");
    EXPECT_EQ(p.n, 3);
    // A merge sets the age back to 0.06 s rather than zero, so the pop lives on without starting
    // over.
    EXPECT_FLOAT_EQ(p.t, 0.06f);
    EXPECT_EQ(p.col, WHITE);
    EXPECT_EQ(p.size, 30);
    EXPECT_NEAR(p.p.x, 151.0f, 1e-3f);  // 100 -> 130 -> 151
}

TEST(Feedback, MergedComboPopShowsTheNewestCombo) {
    TestRig rig;
    Game& g = rig.free_round();
    g.score.combo = 10;
    combo_cheer(g);
    age_feedback(g, 0.2f);
    g.score.combo = 20;
    // Still the same pop, but here the text is replaced instead of gaining a counter, or the
    // player would read an outdated combo.
    combo_cheer(g);
    ASSERT_EQ(g.score.pops.size(), 1u);
    EXPECT_EQ(g.score.pops[0].s, "COMBO x20!");
}

TEST(Feedback, PopsThatMustNotMerge) {
    struct Case {
        const char* name;
        PopTag tag2;
        Vec2 p2;
        float gap;
    };
    const Case cases[] = {
        {"untagged", PopTag::None, {100, 100}, 0.0f},
        {"other tag", PopTag::Splat, {100, 100}, 0.0f},
        {"too far", PopTag::Bonk, {100, 330}, 0.0f},
        {"too old", PopTag::Bonk, {100, 100}, 0.7f},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.free_round();
        // The untagged case needs an untagged first pop too, to show that two equal None tags do
        // not count as a match.
        pop(g, {100, 100}, "BONK!", WHITE, 30, c.tag2 == PopTag::None ? PopTag::None : PopTag::Bonk);
        // The longest gap, 0.7 s, is too old to merge but under the 1 s life, so the first pop is
        // still there to be counted.
        age_feedback(g, c.gap);
        pop(g, c.p2, "BONK!", WHITE, 30, c.tag2);
        EXPECT_EQ(g.score.pops.size(), 2u) << c.name;
        EXPECT_EQ(g.score.pops.back().s, "BONK!") << c.name;
    }
}

TEST(Feedback, AtMostFivePopsAndTheyExpireAtTheirLife) {
    TestRig rig;
    Game& g = rig.free_round();
    // Untagged pops at one spot do not merge, so seven calls overflow the limit of five and push
    // out the oldest, "0" and "1".
    for (int i = 0; i < 7; ++i) pop(g, {0, 0}, std::to_string(i), WHITE, 20);
    ASSERT_EQ(g.score.pops.size(), 5u);
    EXPECT_EQ(g.score.pops.front().s, "2");
    age_feedback(g, 0.99f);
    EXPECT_EQ(g.score.pops.size(), 5u);
    age_feedback(g, 0.02f);
    EXPECT_TRUE(g.score.pops.empty());
}

TEST(Feedback, BurstParticlesFlyOutSlowDownAndExpire) {
    TestRig rig;
    Game& g = rig.free_round();
    burst(g, {300, 300}, YELLOW, 20, 200.0f);
    ASSERT_EQ(g.score.parts.size(), 20u);
    for (const Particle& q : g.score.parts) {
        // Speeds are drawn from 30 % of the requested 200 up to the whole of it.
        EXPECT_GE(q.v.length(), 60.0f - 1e-3f);
        EXPECT_LE(q.v.length(), 200.0f + 1e-3f);
        EXPECT_GE(q.life, 0.4f);
        EXPECT_LT(q.life, 0.8f);
        EXPECT_GE(q.r, 3.0f);
        EXPECT_LT(q.r, 6.0f);
    }
    // Copied before ageing because the step moves a particle by its old velocity and slows it by
    // exp(-4 * dt).
    Particle before = g.score.parts[0];
    age_feedback(g, 0.1f);
    EXPECT_NEAR(dist(g.score.parts[0].p, before.p + before.v * 0.1f), 0.0f, 1e-3f);
    EXPECT_NEAR(g.score.parts[0].v.length(), before.v.length() * std::exp(-0.4f), 1e-3f);
    // Brings the age to 0.8 s, which no life reaches.
    age_feedback(g, 0.7f);
    EXPECT_TRUE(g.score.parts.empty());
}

TEST(Feedback, MumTicksOffHerListAndTheLastEntryCallsLastOrders) {
    TestRig rig;
    Game& g = rig.free_round();
    g.shell.screen = Screen::Play;
    g.round.elapsed = 21.5f;
    update_list(g, 0.0f);
    EXPECT_EQ(g.score.list_i, 1);
    EXPECT_EQ(g.mum.line, MUM_GOT[0]);
    // One call catches up on several entries, 1 to 5, and a zero dt does not matter, since
    // progress follows the round clock. The times fit ticks at sevenths of 150 s: the first near
    // 21.43, the sixth near 128.57.
    g.round.elapsed = 128.5f;
    update_list(g, 0.0f);
    EXPECT_EQ(g.score.list_i, 5);
    EXPECT_NE(g.score.pa.s, PA_LAST[0]);
    g.round.elapsed = 128.7f;
    update_list(g, 0.0f);
    EXPECT_EQ(g.score.list_i, 6);
    EXPECT_EQ(g.mum.line, MUM_GOT[5]);
    EXPECT_EQ(g.score.pa.s, PA_LAST[0]);
    g.round.elapsed = 149.9f;
    update_list(g, 0.0f);
    EXPECT_EQ(g.score.list_i, 6);
}

TEST(Feedback, TripLegsTickEveryFortySecondsAndTheFinaleStaysPut) {
    TestRig rig;
    Game& g = rig.g();
    g.modes.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
    g.modes.run.leg = 1;
    g.score.list_i = 3;
    g.round.elapsed = 39.9f;
    update_list(g, 0.0f);
    EXPECT_EQ(g.score.list_i, 3);
    // Passes both 40 s and 80 s, so the list gains two entries in one call.
    g.round.elapsed = 80.1f;
    update_list(g, 0.0f);
    EXPECT_EQ(g.score.list_i, 5);

    g.modes.run.leg = 2;
    g.modes.finale = true;
    g.score.list_i = 6;
    // Emptied so that an announcement made during the finale would show up below.
    g.score.pa = PaLine{};
    g.round.elapsed = 29.0f;
    update_list(g, 0.0f);
    EXPECT_EQ(g.score.list_i, 6);
    EXPECT_TRUE(g.score.pa.s.empty());
}

TEST(Feedback, PopsComeInTheSizesTheirGlyphsAreMadeReadyFor) {
    // The glyph warm-up before a round covers the listed sizes only; a pop in another size
    // would still draw, but stutter as it first pops in.
    std::set<int> seen;
    for (uint64_t seed : {3, 8}) {
        TestRig rig(seed);
        Game& g = rig.free_round();
        g.shell.screen = Screen::Play;
        Autopilot bot(g, seed);
        // At most 45 s of play per seed, less if the round leaves the play screen.
        for (int f = 0; f < 60 * 45 && g.shell.screen == Screen::Play; ++f) {
            g.frame(1.0f / 60.0f);
            g.draw();
            bot.step(1.0f / 60.0f);
            for (const Pop& p : g.score.pops)
                if (p.tag != PopTag::Brown) seen.insert(p.size);
        }
    }
    // Guards against an empty pass: a bot that caused hardly any pops would prove nothing about
    // the sizes.
    ASSERT_GT(seen.size(), 3u);
    for (int size : seen)
        EXPECT_NE(std::find(std::begin(POP_SIZES), std::end(POP_SIZES), size), std::end(POP_SIZES)) << size;
}
