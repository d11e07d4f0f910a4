#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "app/autopilot.h"
#include "content/mum_list.h"
#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/pop_sizes.h"
#include "test_game.h"

TEST(Feedback, PaDropsALineOverAFreshOneUnlessForced) {
    TestRig rig;
    Game& g = rig.free_round();
    g.pa_idle = 3.0f;
    g.pa_say("first");
    EXPECT_EQ(g.pa.s, "first");
    EXPECT_FLOAT_EQ(g.pa.t, 4.5f);
    EXPECT_FLOAT_EQ(g.pa_idle, 12.0f);

    g.update_overlays(1.5f);  // 3 s left
    g.pa_say("lost");
    EXPECT_EQ(g.pa.s, "first");
    g.pa_say("forced", true);
    EXPECT_EQ(g.pa.s, "forced");
    EXPECT_FLOAT_EQ(g.pa.t, 4.5f);

    g.update_overlays(3.7f);  // 0.8 s left
    g.pa_say("next");
    EXPECT_EQ(g.pa.s, "next");
    g.update_overlays(10.0f);
    EXPECT_FLOAT_EQ(g.pa.t, 0.0f);
}

TEST(Feedback, StampQueueHoldsThreeAndTheNewestTakesTheLastPlace) {
    TestRig rig;
    Game& g = rig.free_round();
    for (const char* s : {"A", "B", "C", "D"}) g.big_stamp(s, "", WHITE);
    ASSERT_EQ(g.stamps.size(), 3u);
    EXPECT_EQ(g.stamps[0].s, "A");
    EXPECT_EQ(g.stamps[1].s, "B");
    EXPECT_EQ(g.stamps[2].s, "D");
    // Only the showing stamp ages, and it keeps its full time.
    g.update_overlays(1.55f);
    EXPECT_EQ(g.stamps[0].s, "A");
    EXPECT_FLOAT_EQ(g.stamps[1].t, 0.0f);
    g.update_overlays(0.1f);
    ASSERT_EQ(g.stamps.size(), 2u);
    EXPECT_EQ(g.stamps[0].s, "B");
}

TEST(Feedback, StampsKeepAgeingDuringHitstop) {
    TestRig rig;
    Game& g = rig.free_round();
    g.screen = Screen::Play;
    g.big_stamp("A", "", WHITE);
    g.hitstop = 5.0f;
    for (int i = 0; i < 40; ++i) g.update_play(0.05f);
    EXPECT_TRUE(g.stamps.empty());
    EXPECT_FLOAT_EQ(g.elapsed, 0.0f);
}

TEST(Feedback, TaggedPopsMergeIntoACounter) {
    TestRig rig;
    Game& g = rig.free_round();
    g.pop({100, 100}, "BONK!", WHITE, 30, "bonk");
    g.age_feedback(0.3f);
    g.pop({200, 100}, "CRASH!", RED, 40, "bonk");
    g.age_feedback(0.3f);
    g.pop({200, 100}, "WHAM!", RED, 40, "bonk");
    ASSERT_EQ(g.pops.size(), 1u);
    const Pop& p = g.pops[0];
    EXPECT_EQ(p.s, "BONK! x3");
    EXPECT_EQ(p.n, 3);
    EXPECT_FLOAT_EQ(p.t, 0.06f);
    EXPECT_EQ(p.col, WHITE);
    EXPECT_EQ(p.size, 30);
    EXPECT_NEAR(p.p.x, 151.0f, 1e-3f);  // 100 -> 130 -> 151
}

TEST(Feedback, MergedComboPopShowsTheNewestCombo) {
    TestRig rig;
    Game& g = rig.free_round();
    g.combo = 10;
    g.combo_cheer();
    g.age_feedback(0.2f);
    g.combo = 20;
    g.combo_cheer();
    ASSERT_EQ(g.pops.size(), 1u);
    EXPECT_EQ(g.pops[0].s, "COMBO x20!");
}

TEST(Feedback, PopsThatMustNotMerge) {
    struct Case {
        const char* name;
        std::string tag2;
        Vec2 p2;
        float gap;
    };
    const Case cases[] = {
        {"untagged", "", {100, 100}, 0.0f},
        {"other tag", "splat", {100, 100}, 0.0f},
        {"too far", "bonk", {100, 330}, 0.0f},
        {"too old", "bonk", {100, 100}, 0.7f},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.free_round();
        g.pop({100, 100}, "BONK!", WHITE, 30, c.tag2.empty() ? "" : "bonk");
        g.age_feedback(c.gap);
        g.pop(c.p2, "BONK!", WHITE, 30, c.tag2);
        EXPECT_EQ(g.pops.size(), 2u) << c.name;
        EXPECT_EQ(g.pops.back().s, "BONK!") << c.name;
    }
}

TEST(Feedback, AtMostFivePopsAndTheyExpireAtTheirLife) {
    TestRig rig;
    Game& g = rig.free_round();
    for (int i = 0; i < 7; ++i) g.pop({0, 0}, std::to_string(i), WHITE, 20);
    ASSERT_EQ(g.pops.size(), 5u);
    EXPECT_EQ(g.pops.front().s, "2");
    g.age_feedback(0.99f);
    EXPECT_EQ(g.pops.size(), 5u);
    g.age_feedback(0.02f);
    EXPECT_TRUE(g.pops.empty());
}

TEST(Feedback, BurstParticlesFlyOutSlowDownAndExpire) {
    TestRig rig;
    Game& g = rig.free_round();
    g.burst({300, 300}, YELLOW, 20, 200.0f);
    ASSERT_EQ(g.parts.size(), 20u);
    for (const Particle& q : g.parts) {
        EXPECT_GE(q.v.length(), 60.0f - 1e-3f);
        EXPECT_LE(q.v.length(), 200.0f + 1e-3f);
        EXPECT_GE(q.life, 0.4f);
        EXPECT_LT(q.life, 0.8f);
        EXPECT_GE(q.r, 3.0f);
        EXPECT_LT(q.r, 6.0f);
    }
    Particle before = g.parts[0];
    g.age_feedback(0.1f);
    EXPECT_NEAR(dist(g.parts[0].p, before.p + before.v * 0.1f), 0.0f, 1e-3f);
    EXPECT_NEAR(g.parts[0].v.length(), before.v.length() * std::exp(-0.4f), 1e-3f);
    g.age_feedback(0.7f);
    EXPECT_TRUE(g.parts.empty());
}

TEST(Feedback, MumTicksOffHerListAndTheLastEntryCallsLastOrders) {
    TestRig rig;
    Game& g = rig.free_round();
    g.screen = Screen::Play;
    g.elapsed = 21.5f;
    g.update_list(0.0f);
    EXPECT_EQ(g.list_i, 1);
    EXPECT_EQ(g.mum.line, MUM_GOT[0]);
    g.elapsed = 128.5f;
    g.update_list(0.0f);
    EXPECT_EQ(g.list_i, 5);
    EXPECT_NE(g.pa.s, PA_LAST[0]);
    g.elapsed = 128.7f;
    g.update_list(0.0f);
    EXPECT_EQ(g.list_i, 6);
    EXPECT_EQ(g.mum.line, MUM_GOT[5]);
    EXPECT_EQ(g.pa.s, PA_LAST[0]);
    g.elapsed = 149.9f;
    g.update_list(0.0f);
    EXPECT_EQ(g.list_i, 6);
}

TEST(Feedback, TripLegsTickEveryFortySecondsAndTheFinaleStaysPut) {
    TestRig rig;
    Game& g = rig.g();
    g.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
    g.run.leg = 1;
    g.list_i = 3;
    g.elapsed = 39.9f;
    g.update_list(0.0f);
    EXPECT_EQ(g.list_i, 3);
    g.elapsed = 80.1f;
    g.update_list(0.0f);
    EXPECT_EQ(g.list_i, 5);

    g.run.leg = 2;
    g.finale = true;
    g.list_i = 6;
    g.pa = PaLine{};
    g.elapsed = 29.0f;
    g.update_list(0.0f);
    EXPECT_EQ(g.list_i, 6);
    EXPECT_TRUE(g.pa.s.empty());
}

TEST(Feedback, PopsComeInTheSizesTheirGlyphsAreMadeReadyFor) {
    // The glyph warm-up before a round covers the listed sizes only; a pop in another size
    // would still draw, but stutter as it first pops in.
    std::set<int> seen;
    for (uint64_t seed : {3, 8}) {
        TestRig rig(seed);
        Game& g = rig.free_round();
        g.screen = Screen::Play;
        Autopilot bot(g, seed);
        for (int f = 0; f < 60 * 45 && g.screen == Screen::Play; ++f) {
            g.frame(1.0f / 60.0f);
            g.draw();
            bot.step(1.0f / 60.0f);
            for (const Pop& p : g.pops)
                if (p.tag != "brown") seen.insert(p.size);
        }
    }
    ASSERT_GT(seen.size(), 3u);
    for (int size : seen)
        EXPECT_NE(std::find(std::begin(POP_SIZES), std::end(POP_SIZES), size), std::end(POP_SIZES)) << size;
}
