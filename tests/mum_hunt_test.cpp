/*
 * Covers the hunt, from what starts it to how it ends, and the slips, escape and practice look
 * that change the usual course. The tests set state, timer and suspicion by hand and then run
 * steps of 0.1 s. Suspicion links most of them: it must be full while she browses for a hunt to
 * start, it drains by 0.2 a step, and a count, an escape or a fruitless hunt sets it to a value of
 * its own.
 */
#include <gtest/gtest.h>

#include "content/mum_lines.h"
#include "content/pa_lines.h"
#include "sim/round/mum.h"
#include "mum_scene.h"

namespace {
bool in(const std::vector<std::string>& pool, const std::string& s) {
    return std::find(pool.begin(), pool.end(), s) != pool.end();
}
}  // namespace

TEST(MumHunt, FullSuspicionWhileBrowsingStartsAHuntOnlyAfterTheFirst25Seconds) {
    for (float at : {20.0f, 30.0f}) {
        SCOPED_TRACE(at);
        MumScene m;
        Game& g = m.g;
        g.round.elapsed = at;
        g.mum.state = MumState::Browse;
        g.mum.timer = 5.0f;
        // At 30 s the hunt has to be decided on the 100 the step starts with, before any drain. At
        // 20 s the same step only lowers it to 99.8.
        g.mum_watch.suspicion = 100.0f;
        m.steps(1);
        if (at > 25.0f) {
            EXPECT_EQ(g.mum.state, MumState::Hunt);
            EXPECT_FLOAT_EQ(g.mum.timer, 6.0f);
            EXPECT_TRUE(in(MUM_HUNT, g.mum.line));
            EXPECT_TRUE(in(PA_HUNT, g.score.pa.s));
        } else {
            EXPECT_EQ(g.mum.state, MumState::Browse);
            EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 99.8f);
        }
    }
}

TEST(MumHunt, SuspicionThatFillsOutsideBrowsingMustLastUntilSheBrowses) {
    for (MumState state : {MumState::Look, MumState::Gag}) {
        SCOPED_TRACE(state);
        MumScene m;
        Game& g = m.g;
        g.toddler.pp = {185, 1000};  // out of sight
        g.mum.state = state;
        g.mum.timer = 1.0f;
        g.mum_watch.suspicion = 100.0f;
        // The timer of 1 s needs about ten steps; the limit of 60 only stops a state that never
        // ends. Suspicion drains meanwhile, so it is below 100 when she browses again and no hunt
        // follows.
        for (int i = 0; i < 60 && g.mum.state == state; ++i) m.steps(1);
        EXPECT_EQ(g.mum.state, MumState::Browse);
        m.steps(1);
        EXPECT_EQ(g.mum.state, MumState::Browse);
        EXPECT_LT(g.mum_watch.suspicion, 100.0f);
    }
}

TEST(MumHunt, FrozenIsSafeOnlyInTheHuntsFirstSecond) {
    MumScene m(400.0f);
    Game& g = m.g;
    g.mum.state = MumState::Hunt;
    g.mum.timer = 6.0f;
    g.mum_watch.suspicion = 100.0f;
    m.freeze();
    m.steps(10);
    EXPECT_EQ(g.mum_watch.strikes, 0);
    EXPECT_FLOAT_EQ(g.mum.seen, 0.0f);
    EXPECT_FALSE(g.mum.angel);  // no angels in a hunt
    // The grace second is used up, so standing frozen no longer helps: three steps add up the 0.3
    // s of being seen that make a count.
    m.steps(3);
    EXPECT_EQ(g.mum_watch.strikes, 1);
    EXPECT_EQ(g.mum.state, MumState::Gag);
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 55.0f);
}

TEST(MumHunt, SheChasesTheToddlerAndGivesUpWithAHmph) {
    MumScene m;
    Game& g = m.g;
    g.toddler.pp = {185, 400};
    g.mum.state = MumState::Hunt;
    g.mum.timer = 6.0f;
    g.mum_watch.suspicion = 100.0f;
    const float start = dist(g.mum.p, g.toddler.pp);
    for (int i = 0; i < 59; ++i) m.steps(1);
    EXPECT_EQ(g.mum.state, MumState::Hunt);
    EXPECT_LT(dist(g.mum.p, g.toddler.pp), start - 400.0f);
    // 5.9 of the 6 seconds have passed. Two steps are run, not one, because repeated subtraction
    // of 0.1 may leave a sliver on the timer.
    m.steps(2);
    EXPECT_EQ(g.mum.state, MumState::Browse);
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 45.0f);
    EXPECT_EQ(g.mum.line, "Hmph.");
    EXPECT_TRUE(g.mum.route.empty());
    EXPECT_GT(g.mum.timer, 2.0f);
}

TEST(MumHunt, TheFinaleHuntsWithoutABreak) {
    MumScene m;
    Game& g = m.g;
    g.modes.finale = true;
    // Well before the 25 seconds a normal round waits, so the second hunt below shows that the
    // finale skips that wait too.
    g.round.elapsed = 10.0f;
    g.toddler.pp = {185, 400};
    g.mum.state = MumState::Hunt;
    g.mum.timer = 0.05f;
    g.mum_watch.suspicion = 100.0f;
    m.steps(1);
    EXPECT_EQ(g.mum.state, MumState::Browse);
    // A normal hunt would have dropped this to 45. Kept at 100, it lets the very next browsing
    // step start another hunt.
    EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 100.0f);
    m.steps(1);
    EXPECT_EQ(g.mum.state, MumState::Hunt);
    EXPECT_FLOAT_EQ(g.mum.timer, 6.0f);
}

TEST(MumHunt, SlippingAndGaggingEndInThreeSecondsOfBrowsing) {
    MumScene m;
    Game& g = m.g;
    g.score.combo = 10;  // mult 2
    g.score.combo_t = 5.0f;
    g.mum.state = MumState::Hunt;
    mum_trip(g);
    EXPECT_EQ(g.mum.state, MumState::Slip);
    EXPECT_FLOAT_EQ(g.mum.timer, 2.5f);
    // At a multiplier of 2 this is an award of 80.
    EXPECT_FLOAT_EQ(g.score.chaos, 160.0f);
    EXPECT_EQ(g.score.stats.get(Stat::Slips), 1);
    EXPECT_TRUE(in(MUM_SLIP, g.mum.line));
    EXPECT_FLOAT_EQ(g.score.hitstop, 0.1f);
    const Vec2 at = g.mum.p;
    // 2.4 of the 2.5 seconds, during which she must not move; the two steps after that take her
    // past the end.
    m.steps(24);
    EXPECT_EQ(g.mum.state, MumState::Slip);
    EXPECT_EQ(g.mum.p, at);
    m.steps(2);
    EXPECT_EQ(g.mum.state, MumState::Browse);
    // Accepts 2.79 to 3.01: the timer starts at 3 s and may already have lost a step or two,
    // depending on which step ended the slip.
    EXPECT_NEAR(g.mum.timer, 3.0f - 0.1f, 0.11f);
}

TEST(MumHunt, TheNoodleEscapeReplacesTheFirstCountOrBust) {
    struct Case {
        const char* name;
        bool trip;
        int strikes;
    };
    // The second case stands one count short of a trip's limit of two, so without the escape this
    // sighting would end the round.
    for (const Case& c : {Case{"first count", false, 0}, Case{"a trip's bust", true, 1}}) {
        SCOPED_TRACE(c.name);
        MumScene m;
        Game& g = m.g;
        if (c.trip) g.modes.run.legs = {Aisle::Zindle, Aisle::Frozen, Aisle::Checkout};
        g.shop.perk = Perk::Noodle;
        g.mum_watch.strikes = c.strikes;
        g.mum_watch.suspicion = 10.0f;
        m.wriggle();
        // Three steps make the 0.3 s that would normally count. The escape takes effect at that
        // moment, so strikes and outcome stay as they were.
        m.steps(3);
        EXPECT_TRUE(g.mum_watch.noodle_used);
        EXPECT_EQ(g.mum_watch.strikes, c.strikes);
        EXPECT_EQ(g.round.outcome, Outcome::None);
        EXPECT_EQ(g.mum.state, MumState::Slip);
        EXPECT_FLOAT_EQ(g.mum.timer, 1.6f);
        EXPECT_FLOAT_EQ(g.mum_watch.suspicion, 70.0f);
        EXPECT_GE(g.toddler.sugar_t, 2.0f);
        EXPECT_TRUE(m.popped(PopTag::Noodle, "WRIGGLED FREE!"));
        EXPECT_TRUE(in(NOODLE, g.mum.line));
        // It is spent: the next sighting counts as usual.
        m.look();
        // noodle_used is now set, so the same three steps add a count; in the trip case that is
        // the second one.
        m.steps(3);
        EXPECT_EQ(g.mum_watch.strikes, c.strikes + 1);
    }
}

TEST(MumHunt, ThePracticeLookWarnsAndCarriesSeenIntoTheNext) {
    MumScene m;
    Game& g = m.g;
    g.round.tut = true;
    g.round.tut_looks = 1;
    m.wriggle();
    // Far beyond the 0.3 s a count needs. In the practice look seen is neither turned into a count
    // nor reset, so it climbs to 0.8.
    m.steps(8);
    EXPECT_EQ(g.mum_watch.strikes, 0);
    EXPECT_TRUE(g.round.tut_warned);
    EXPECT_TRUE(m.popped(PopTag::Tut, "She'd have caught you! Freeze next time."));
    EXPECT_NEAR(g.mum.seen, 0.8f, 1e-4f);
    g.round.tut_looks = 2;
    m.look();
    // One step is enough here, because the 0.8 carried over is already past the limit.
    m.steps(1);
    EXPECT_EQ(g.mum_watch.strikes, 1);
}

TEST(MumHunt, ASpillTripsHerOnlyWhileSheWalks) {
    struct Case {
        MumState state;
        bool slips_at_once;
    };
    for (const Case& c : {Case{MumState::Browse, true}, Case{MumState::Hunt, true}, Case{MumState::Warn, false}, Case{MumState::Look, false}}) {
        SCOPED_TRACE(c.state);
        MumScene m;
        Game& g = m.g;
        g.toddler.pp = {185, 300};  // far off and out of sight
        g.mum.state = c.state;
        g.mum.timer = 0.3f;
        Slick sl;
        sl.p = g.mum.p;
        sl.r = 30.0f;
        g.mess.slicks.push_back(sl);
        m.steps(1);
        EXPECT_EQ(g.mum.state == MumState::Slip, c.slips_at_once);
        if (!c.slips_at_once) {
            // Standing on it through the look, she slips the moment she browses again.
            for (int i = 0; i < 40 && g.mum.state != MumState::Slip && g.mum.state != MumState::Browse;
                 ++i)
                m.steps(1);
            // Warn and Look together last at most 2.7 s, or 27 of the 40 steps. The loop also
            // stops on Browse, so this fails unless she slips in the same step in which she starts
            // browsing.
            EXPECT_EQ(g.mum.state, MumState::Slip);
        }
        EXPECT_EQ(g.score.stats.get(Stat::Slips), 1);
        // One use is left after the single slip, so merely standing on the spill during a warning
        // or a look wears nothing off it.
        EXPECT_EQ(g.mess.slicks[0].uses, 1);
    }
}
