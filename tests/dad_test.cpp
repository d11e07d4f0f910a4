/*
 * Steps Dad's state machine by hand and checks both its timing and when he tells Mum about the
 * toddler. He goes from Sports, sometimes by way of Sleep, to Warn, Look and back to Sports.
 * During Look he may report a misbehaving toddler, which raises Mum's suspicion and starts a
 * cooldown. One helper records his state changes over time, and another puts him in the middle of
 * a look so that the telling rules can be tried one at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/dad_lines.h"
#include "sim/round/crowd.h"
#include "sim/round/round.h"
#include "test_game.h"

namespace {
bool says(const std::vector<std::string>& pool, const std::string& s) {
    return std::find(pool.begin(), pool.end(), s) != pool.end();
}

// A state Dad entered, and the seconds of stepping that had passed by then.
struct Change {
    float t;
    DadState to;
};

// Dad's state changes over `secs` of his own steps.
std::vector<Change> watch_dad(Game& g, float secs) {
    std::vector<Change> out;
    // Changes are seen only at whole steps, so measured times can be off by about 0.01 s; the
    // checks on them allow for that.
    const float dt = 0.01f;
    for (float t = dt; t <= secs; t += dt) {
        const DadState was = g.crowd.dad.state;
        update_dad(g, dt);
        if (g.crowd.dad.state != was) out.push_back({t, g.crowd.dad.state});
        // Checked on the very step that enters Warn, while the line he has just said is still in
        // place.
        if (g.crowd.dad.state == DadState::Warn && was != DadState::Warn) {
            EXPECT_TRUE(says(DAD_LOOK, g.crowd.dad.say));
        }
    }
    return out;
}

// Dad in the middle of a look at a toddler running about 100 units to his left.
Game& looking_dad(TestRig& rig) {
    Game& g = rig.quiet_round();
    g.crowd.dad = Dad{};
    g.crowd.dad.present = true;
    g.crowd.dad.p = {598, 1100};
    g.crowd.dad.state = DadState::Look;
    g.crowd.dad.timer = 2.6f;
    g.crowd.dad.dir = {-1, 0};
    // 98 units to his left, in the direction he faces. Speed and velocity are both set, so the
    // toddler counts as running.
    g.toddler.pp = {500, 1100};
    g.toddler.pspeed = 100.0f;
    g.toddler.pv = {100, 0};
    g.mum_watch.suspicion = 0.0f;
    g.mum.line.clear();
    rig.audio.played.clear();
    return g;
}
}  // namespace

TEST(Dad, DozesAndGlancesUpOnTime) {
    TestRig rig;
    Game& g = rig.free_round();
    int dozed = 0, glanced = 0;
    // Dad is not in every round and his choices vary, so rounds are played until 40 usable ones
    // are seen, with 200 as the limit.
    for (int round = 0; round < 200 && dozed + glanced < 40; ++round) {
        start_round(g);
        if (!g.crowd.dad.present) continue;
        // The slowest course is 10 + 14 + 1.3 + 2.6 = 27.9 s up to Sports, and at most 13 s more
        // to the next change, so 45 s covers it all.
        std::vector<Change> ch = watch_dad(g, 45.0f);
        ASSERT_GE(ch.size(), 4u);
        EXPECT_GE(ch[0].t, 6.0f);
        EXPECT_LE(ch[0].t, 10.01f);
        // Index of the Warn change: 0 when he glances up directly, 1 when he slept first. The
        // checks below count from it.
        std::size_t warn = 0;
        if (ch[0].to == DadState::Sleep) {
            ++dozed;
            ASSERT_EQ(ch[1].to, DadState::Warn);
            EXPECT_GE(ch[1].t - ch[0].t, 8.0f - 0.01f);
            EXPECT_LE(ch[1].t - ch[0].t, 14.0f + 0.01f);
            warn = 1;
        } else {
            ++glanced;
            ASSERT_EQ(ch[0].to, DadState::Warn);
        }
        ASSERT_GE(ch.size(), warn + 3);
        EXPECT_EQ(ch[warn + 1].to, DadState::Look);
        EXPECT_NEAR(ch[warn + 1].t - ch[warn].t, 1.3f, 0.015f);
        EXPECT_EQ(ch[warn + 2].to, DadState::Sports);
        EXPECT_NEAR(ch[warn + 2].t - ch[warn + 1].t, 2.6f, 0.015f);
        if (ch.size() > warn + 3) {
            EXPECT_GE(ch[warn + 3].t - ch[warn + 2].t, 8.0f - 0.01f);
            EXPECT_LE(ch[warn + 3].t - ch[warn + 2].t, 13.0f + 0.01f);
        }
    }
    // 3 in 10 of 40 rounds is about 12, so asking for more than 4 leaves wide room for chance.
    EXPECT_GT(dozed, 4) << "falls asleep at about 3 glances in 10";
    EXPECT_GT(glanced, dozed);
}

TEST(Dad, TellsOnAMisbehavingToddlerHeCanSee) {
    // Each row changes one or two things about a telling scene. The two lane rows bracket his
    // reach: from (598, 1100), the toddler at (560, 800) is about 302 units away and gets told on,
    // while at (560, 700) it is about 402 and does not.
    struct Case {
        const char* what;
        Vec2 at;
        Vec2 dir;
        bool still;
        std::optional<Power> power;
        bool flour;
        bool over;
        bool tells;
    } cases[] = {
        {"running in plain view", {500, 1100}, {-1, 0}, false, std::nullopt, false, false, true},
        {"standing still", {500, 1100}, {-1, 0}, true, std::nullopt, false, false, false},
        {"under the pacifier", {500, 1100}, {-1, 0}, false, Power::Pacifier, false, false, false},
        {"in a flour cloud", {500, 1100}, {-1, 0}, false, std::nullopt, true, false, false},
        {"behind the gondola", {280, 1100}, {-1, 0}, false, std::nullopt, false, false, false},
        {"outside his cone", {598, 800}, {-1, 0}, false, std::nullopt, false, false, false},
        {"up the lane in reach", {560, 800}, {0, -1}, false, std::nullopt, false, false, true},
        {"up the lane past his reach", {560, 700}, {0, -1}, false, std::nullopt, false, false, false},
        {"after the round ended", {500, 1100}, {-1, 0}, false, std::nullopt, false, true, false},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = looking_dad(rig);
        g.toddler.pp = c.at;
        g.crowd.dad.dir = c.dir;
        if (c.still) {
            g.toddler.pspeed = 0.0f;
            g.toddler.pv = {};
        }
        g.powers.power = c.power;
        if (c.flour) g.mess.flours.push_back(FlourCloud{c.at, 1.0f});
        if (c.over) g.round.end_t = 1.0f;
        // The telling is booked under the latest crime, so this name must match the one looked up
        // in crimes below.
        g.mum_watch.last_crime = "running";
        // One step is enough: with the cooldown at 0 he tells as soon as he sees.
        update_dad(g, 0.01f);
        if (!c.tells) {
            EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 0.0f) << c.what;
            EXPECT_EQ(g.score.stats.get(Stat::Tattles), 0) << c.what;
            continue;
        }
        EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 22.0f) << c.what;
        EXPECT_EQ(g.score.stats.get(Stat::Tattles), 1);
        EXPECT_EQ(g.mum_watch.crimes["running"], 1);
        EXPECT_EQ(g.mum.line, MUM_TO_DAD);
        EXPECT_TRUE(says(DAD_TELL, g.crowd.dad.say));
        EXPECT_EQ(rig.audio.count("tattle"), 1);
        EXPECT_FLOAT_EQ(g.crowd.dad.cd, 8.0f);
    }
}

TEST(Dad, TellsAtMostOncePerLookAndSaysFineUnlessHeJustTold) {
    // A look lasts 2.6 s and a telling sets the cooldown to 8 s, so a second one cannot fit. From
    // 2.0 he tells with about 0.6 s left and his telling line still stands at the end. From 5.0
    // about 2.4 s of cooldown remain when the look is over.
    struct Case {
        float cd;   // at the start of the look
        int tells;
        bool fine;  // a "fine" line as the look ends
    } cases[] = {
        {0.0f, 1, true},   // told early in the look
        {2.0f, 1, false},  // told in its last second
        {5.0f, 0, true},   // still cooling down from an earlier telling
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = looking_dad(rig);
        g.mum_watch.suspicion = 10.0f;
        g.crowd.dad.cd = c.cd;
        while (g.crowd.dad.state == DadState::Look) update_dad(g, 0.01f);
        EXPECT_EQ(g.score.stats.get(Stat::Tattles), c.tells) << "cd " << c.cd;
        EXPECT_EQ(says(DAD_FINE, g.crowd.dad.say), c.fine) << "cd " << c.cd;
        if (!c.fine) {
            EXPECT_TRUE(says(DAD_TELL, g.crowd.dad.say));
        }
        EXPECT_EQ(g.crowd.dad.state, DadState::Sports);
        // The wait for the next glance is drawn as the look ends, so it is nearly untouched here.
        EXPECT_GE(g.crowd.dad.timer, 8.0f - 0.01f);
        EXPECT_LE(g.crowd.dad.timer, 13.0f);
    }
}

TEST(Dad, WithoutDadNothingHappens) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.crowd.dad = Dad{};
    g.toddler.pspeed = 100.0f;
    // 30 s of steps, well past the 10 s within which a Dad who is present makes his first change.
    for (int i = 0; i < 60 * 30; ++i) update_dad(g, 1.0f / 60.0f);
    EXPECT_EQ(g.crowd.dad.state, DadState::Sports);
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 0.0f);
}
