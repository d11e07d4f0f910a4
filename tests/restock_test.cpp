/*
 * Exercises how bare shelf sections get staff sent to them and are filled again. Most tests strip
 * sections of a quiet round, then drive one stage by hand: update_restock for the scan and queue,
 * send_gary for the arrival, update_shopper for the walk and the work, refill for the result. The
 * last scenario runs update_play instead, so that the stages meet in their real order. A section
 * passes from the scan to restock_q, then into the job of a shopper.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/pa_lines.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/round.h"
#include "test_game.h"

namespace {
// Leaves `keep` items of section sec standing; the rest lie dead on the floor.
void strip(Game& g, int sec, int keep) {
    // The items kept are the first ones in g.round.items, since keep counts down only on standing
    // items of this section. With keep at 2, two stay and the third finds 0 and falls.
    for (Item& it : g.round.items) {
        if (it.sec != sec || !it.shelf) continue;
        if (keep-- > 0) continue;
        it.shelf = false;
        it.alive = false;
    }
}

int standing(const Game& g, int sec) {
    return static_cast<int>(std::count_if(g.round.items.begin(), g.round.items.end(),
                                          [sec](const Item& it) { return it.shelf && it.sec == sec; }));
}

// The pointer leads into g.crowd.shoppers, so it is good only until that list next changes. Null
// means nobody holds the section as a job.
const Shopper* crew_for(const Game& g, int sec) {
    for (const Shopper& s : g.crowd.shoppers)
        if (s.job == sec) return &s;
    return nullptr;
}

// Scans for up to `limit` seconds; the time a crew was sent to sec, or -1.
float time_to_crew(Game& g, int sec, float limit) {
    for (float t = 0.05f; t <= limit; t += 0.05f) {
        update_restock(g, 0.05f);
        if (crew_for(g, sec)) return t;
    }
    return -1.0f;
}
}  // namespace

TEST(Restock, OnlyAlmostBareSectionsAreQueuedAndOnlyAfterFiveSeconds) {
    // Sections 0 and 1 hold 8 slots; 7 is the short one at the end of the left wall.
    struct Case {
        // The cases sit on both sides of a quarter of the slots: 2 of 8 and 1 of 4 bring a crew, 3
        // of 8 and 2 of 4 do not.
        int sec;
        int keep;
        bool sent;
    } cases[] = {{0, 3, false}, {0, 2, true}, {0, 0, true}, {7, 2, false}, {7, 1, true}};
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.quiet_round();
        ASSERT_EQ(g.round.sections[c.sec].size(), c.sec == 7 ? 4u : 8u);
        strip(g, c.sec, c.keep);
        float t = time_to_crew(g, c.sec, 20.0f);
        if (!c.sent) {
            EXPECT_EQ(t, -1.0f) << c.sec << " with " << c.keep << " standing";
            EXPECT_TRUE(g.crowd.restock_q.empty());
            continue;
        }
        EXPECT_GE(t, 4.5f) << c.sec << " with " << c.keep << " standing";
        EXPECT_LE(t, 5.5f) << c.sec << " with " << c.keep << " standing";
    }
}

TEST(Restock, QueueKeepsMapOrderAndTheCrewGrowsAfterFiftySeconds) {
    TestRig rig;
    Game& g = rig.quiet_round();
    // Stripped from the highest section down, so the order 0, 1, 12 found below cannot come from
    // the order of stripping.
    for (int sec : {12, 1, 0}) strip(g, sec, 0);
    g.round.elapsed = 10.0f;
    // Twelve steps of 0.5 s make 6 s, enough to outlast the five-second wait. update_shopper is
    // never called in this test, so the first worker stays on the job throughout.
    for (int i = 0; i < 12; ++i) update_restock(g, 0.5f);
    ASSERT_EQ(g.crowd.shoppers.size(), 1u) << "one at work in the first 50 s";
    EXPECT_EQ(g.crowd.shoppers[0].job, 0);
    EXPECT_EQ(g.crowd.restock_q, (std::vector<int>{1, 12}));

    // A section held as a job is not scanned again, however long it stays bare.
    for (int i = 0; i < 40; ++i) update_restock(g, 0.5f);
    EXPECT_EQ(g.crowd.restock_q, (std::vector<int>{1, 12}));
    EXPECT_EQ(g.crowd.shoppers.size(), 1u);

    g.round.elapsed = 50.0f;
    update_restock(g, 0.5f);
    update_restock(g, 0.5f);
    ASSERT_EQ(g.crowd.shoppers.size(), 2u);
    EXPECT_EQ(g.crowd.shoppers[1].job, 1);
    EXPECT_EQ(g.crowd.restock_q, std::vector<int>{12}) << "never more than two";
}

TEST(Restock, StaffComeFromTheNearestExitToTheirSpotAndTheFirstCrewIsAnnounced) {
    TestRig rig;
    Game& g = rig.quiet_round();
    // One section per column: left wall, right wall, a gondola's left and right faces.
    struct Case {
        // The exit is chosen by distance: from x 268 the left one at -40 is 308 away across and
        // the right one at 760 is 492, and from x 452 it is the other way round.
        int sec;
        Vec2 spot;
        Vec2 exit;
    } cases[] = {{0, {100, 320}, {-40, 150}},
                 {16, {620, 1760}, {760, 2060}},
                 {20, {268, 380}, {-40, 150}},
                 {31, {452, 620}, {760, 150}}};
    for (const Case& c : cases) {
        Vec2 spot = restock_spot(g.round, c.sec);
        EXPECT_NEAR(spot.x, c.spot.x, 0.01f) << c.sec;
        EXPECT_NEAR(spot.y, c.spot.y, 0.01f) << c.sec;
        // Both are emptied for each case, so the count of one and the announcement belong to this
        // call of send_gary.
        g.crowd.shoppers.clear();
        g.score.pa = {};
        send_gary(g, c.sec);
        ASSERT_EQ(g.crowd.shoppers.size(), 1u);
        const Shopper& s = g.crowd.shoppers[0];
        EXPECT_EQ(s.ty->name, "Gary");
        EXPECT_EQ(s.p, c.exit) << c.sec;
        EXPECT_EQ(s.dir.x, c.exit.x < 0 ? 1.0f : -1.0f);
        EXPECT_EQ(s.job, c.sec);
        EXPECT_FLOAT_EQ(s.life, 40.0f);
        ASSERT_FALSE(s.route.empty());
        EXPECT_EQ(s.route.back(), spot);
        EXPECT_NE(std::find(PA_RESTOCK.begin(), PA_RESTOCK.end(), g.score.pa.s), PA_RESTOCK.end())
            << "no section refilled yet: always announced";
    }
}

TEST(Restock, RefillPutsThePlanBackAndReplacesWhatStillStands) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.modes.twist = Twist::Bananas;
    // The store is built again after the twist is set so that the section plans follow it. Bananas
    // at the front of section 0 but not of 1 let the loop tell the two plans apart.
    build_store(g);
    ASSERT_EQ(g.round.sections[0].front().kind, ItemKind::Banana);
    ASSERT_NE(g.round.sections[1].front().kind, ItemKind::Banana);
    for (int sec : {0, 1}) {
        strip(g, sec, 2);
        // One of the two left standing is already on its way down.
        for (Item& it : g.round.items)
            if (it.sec == sec && it.shelf) {
                it.pend = 0.2f;
                break;
            }
        refill(g, sec);
        std::vector<const Item*> fresh;
        for (const Item& it : g.round.items)
            if (it.sec == sec && it.shelf) fresh.push_back(&it);
        const auto& plan = g.round.sections[sec];
        // Equal sizes show that the leftovers were removed: keeping the two would give 10 items
        // for 8 slots.
        ASSERT_EQ(fresh.size(), plan.size()) << sec;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(fresh[i]->kind, plan[i].kind) << sec << " slot " << i;
            EXPECT_EQ(fresh[i]->p, plan[i].p);
            EXPECT_EQ(fresh[i]->face, plan[i].face);
            EXPECT_LT(fresh[i]->pend, 0.0f) << "a fresh item is not falling";
        }
    }
    EXPECT_EQ(g.score.stats.get(Stat::Restocks), 2);
    ASSERT_FALSE(g.score.pops.empty());
    EXPECT_EQ(g.score.pops.back().s, "RESTOCKED");
    EXPECT_FLOAT_EQ(g.score.pops.back().p.y, restock_spot(g.round, 1).y - 130.0f);

    // A section that does not exist changes nothing.
    std::size_t n = g.round.items.size();
    refill(g, -1);
    refill(g, 99);
    EXPECT_EQ(g.round.items.size(), n);
    EXPECT_EQ(g.score.stats.get(Stat::Restocks), 2);
}

TEST(Restock, ARefillSometimesHidesOneSpecialCanAndLuckyMakesItLikelier) {
    for (bool lucky : {false, true}) {
        TestRig rig(7);
        Game& g = rig.quiet_round();
        if (lucky) g.powers.boosts = {Boost::Lucky};
        int with_special = 0;
        const int n = 400;
        for (int i = 0; i < n; ++i) {
            // Cleared, or a line from an earlier refill could pass for an announcement of this
            // one.
            g.score.pa = {};
            refill(g, 12);
            int specials = 0;
            for (const Item& it : g.round.items) specials += it.sec == 12 && it.shelf && it.special;
            ASSERT_LE(specials, 1);
            with_special += specials;
            bool announced = std::find(GARY_SPECIAL.begin(), GARY_SPECIAL.end(), g.score.pa.s) != GARY_SPECIAL.end();
            EXPECT_EQ(announced, specials == 1);
        }
        float share = static_cast<float>(with_special) / n;
        // Of 400 refills, about 132 to 188 must hide a special when plain and 212 to 268 when
        // lucky, so the two ranges cannot overlap.
        EXPECT_NEAR(share, lucky ? 0.6f : 0.4f, 0.07f) << (lucky ? "lucky" : "plain");
    }
}

TEST(Restock, StaffWalkInRestockAndLeaveSoonAfter) {
    TestRig rig;
    Game& g = rig.quiet_round();
    strip(g, 20, 0);
    send_gary(g, 20);
    Shopper& s = g.crowd.shoppers[0];
    float restocking = 0.0f;
    // The loop is bounded at 40 s, the life staff are sent with, and ends early when job drops to
    // -1 after the refill.
    for (int i = 0; i < 60 * 40 && s.job >= 0; ++i) {
        update_shopper(g, s, 1.0f / 60.0f);
        if (s.state == ShopperState::Restock) restocking += 1.0f / 60.0f;
    }
    EXPECT_EQ(s.job, -1);
    EXPECT_NEAR(restocking, 2.6f, 0.05f);
    EXPECT_EQ(standing(g, 20), 8);
    EXPECT_LE(s.life, 8.0f);
    EXPECT_EQ(s.state, ShopperState::Walk);
    EXPECT_EQ(g.score.stats.get(Stat::Restocks), 1);
}

TEST(Restock, InterruptedStaffKeepTheJob) {
    // Frozen on the way: the job is taken up again once the freeze ends.
    {
        TestRig rig;
        Game& g = rig.quiet_round();
        strip(g, 20, 0);
        send_gary(g, 20);
        Shopper& s = g.crowd.shoppers[0];
        for (int i = 0; i < 60; ++i) update_shopper(g, s, 1.0f / 60.0f);
        s.state = ShopperState::Frozen;
        s.timer = 3.2f;
        for (int i = 0; i < 60 * 40 && s.job >= 0; ++i) update_shopper(g, s, 1.0f / 60.0f);
        EXPECT_EQ(s.job, -1);
        EXPECT_EQ(standing(g, 20), 8);
    }
    // Driven out by a stink cloud: the section is queued again once they are gone,
    // and the next member of staff comes in from the exit nearest to it.
    {
        TestRig rig;
        Game& g = rig.quiet_round();
        // Set far beyond the 20 s loop to keep ordinary shoppers out of the list, whose last entry
        // is taken for staff below.
        g.round.spawn_t = 1000.0f;
        strip(g, 31, 0);
        send_gary(g, 31);
        // Not to be used once update_play runs: the list may drop this shopper and leave the
        // reference dangling.
        Shopper& s = g.crowd.shoppers[0];
        s.p = {535, 300};
        s.state = ShopperState::Flee;
        s.route = route(g.round, s.p, nearest_exit(s.p));
        float gone_at = -1.0f, t = 0.0f;
        const Shopper* next = nullptr;
        for (int i = 0; i < 60 * 20 && !next; ++i) {
            update_play(g, 1.0f / 60.0f);
            t += 1.0f / 60.0f;
            bool fleeing = std::any_of(g.crowd.shoppers.begin(), g.crowd.shoppers.end(),
                                       [](const Shopper& w) { return w.state == ShopperState::Flee; });
            if (!fleeing && gone_at < 0.0f) gone_at = t;
            // The worker in flight may still hold job 31, so the Walk state is what marks the
            // replacement.
            if (!g.crowd.shoppers.empty() && g.crowd.shoppers.back().job == 31 &&
                g.crowd.shoppers.back().state == ShopperState::Walk)
                next = &g.crowd.shoppers.back();
        }
        ASSERT_NE(next, nullptr);
        ASSERT_GE(gone_at, 0.0f);
        EXPECT_LE(t - gone_at, 0.55f) << "straight from the queue, not after another wait";
        // Exact equality is possible because the loop stops in the frame that added the worker,
        // before a step is taken.
        EXPECT_EQ(next->p, nearest_exit(restock_spot(g.round, 31)));
    }
}
