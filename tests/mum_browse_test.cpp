/*
 * Checks what she does between looks: the warning that leads into a look, the wait before the next
 * one, her chatter and her walking. A timer that runs out takes her from Browse to Warn and on to
 * Look. The tests therefore set a nearly spent timer to force the change, or keep refilling it to
 * hold her in Browse. MumScene supplies the game and runs it in steps of 0.1 s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/mum_lines.h"
#include "sim/round/mum.h"
#include "mum_scene.h"

namespace {
bool in(const std::vector<std::string>& pool, const std::string& s) {
    return std::find(pool.begin(), pool.end(), s) != pool.end();
}
}  // namespace

TEST(MumBrowse, SheLooksUpRoughlyAtTheToddlerAfterAWarning) {
    struct Case {
        const char* name;
        float suspicion;
        bool tut_first;
        float warn;
    };
    const Case cases[] = {
        {"calm", 0, false, 0.9f},
        {"sure of it", 100, false, 0.5f},
        {"the tutorial's first look", 0, true, 1.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MumScene m;
        Game& g = m.g;
        g.round.elapsed = 10.0f;  // too early to hunt
        g.toddler.pp = {185, 1300};
        g.round.tut = c.tut_first;
        g.mum.state = MumState::Browse;
        // Less than one step, so the single step below ends the browsing.
        g.mum.timer = 0.05f;
        g.mum_watch.suspicion = c.suspicion + 0.2f;  // one step of decay
        m.steps(1);
        ASSERT_EQ(g.mum.state, MumState::Warn);
        EXPECT_NEAR(g.mum.timer, c.warn, 1e-4f);
        EXPECT_FLOAT_EQ(g.mum.whip, 1.0f);
        EXPECT_TRUE(in(MUM_LOOK, g.mum.line));
        const Vec2 to = (g.toddler.pp - g.mum.p).unit();
        // Rounding can push the dot product of two unit vectors slightly above 1, where acos gives
        // NaN and the check would fail; hence the clamp. Her aim may be off by up to 0.35 radians.
        EXPECT_LE(std::acos(std::clamp(to.dot(g.mum.base), -1.0f, 1.0f)), 0.35f + 1e-4f);
        EXPECT_EQ(g.mum.dir, g.mum.base);
        // The cone holds still through the warning even if the toddler runs off.
        const Vec2 base = g.mum.base;
        g.toddler.pp = {185, 300};
        while (g.mum.state == MumState::Warn) m.steps(1);
        EXPECT_EQ(g.mum.state, MumState::Look);
        EXPECT_FLOAT_EQ(g.mum.timer, 2.4f);
        EXPECT_EQ(g.mum.base, base);
    }
}

TEST(MumBrowse, LooksComeFasterLateInTheRoundWithSuspicionAndModifiers) {
    struct Case {
        const char* name;
        float elapsed;
        float suspicion;
        const char* up;
        std::optional<Twist> twist;
        // Scales the plain wait of 5 to 8 seconds; the phone's 0.7, for example, makes it 3.5 to
        // 5.6.
        float factor;
    };
    const Case cases[] = {
        {"start of a calm round", 0, 0, "", std::nullopt, 1.0f},
        {"the end of the round", 150, 0, "", std::nullopt, 0.55f},
        {"full suspicion", 0, 100, "", std::nullopt, 0.6f},
        {"phone upgrade", 0, 0, "phone", std::nullopt, 0.7f},
        {"hiccups", 0, 0, "", Twist::Hiccups, 0.65f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MumScene m;
        Game& g = m.g;
        g.round.elapsed = c.elapsed;
        g.mum_watch.suspicion = c.suspicion;
        if (*c.up) g.mum_watch.mum_ups = {c.up};
        g.modes.twist = c.twist;
        float lo = 1e9f, hi = 0.0f;
        // Besides staying in range, the draws must come close to both ends. Each margin of 0.3 is
        // a tenth of the 3 second spread, so 400 evenly spread draws will practically never miss
        // one.
        for (int i = 0; i < 400; ++i) {
            float t = next_look(g);
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
        EXPECT_GE(lo, 5.0f * c.factor - 1e-4f);
        EXPECT_LE(hi, 8.0f * c.factor + 1e-4f);
        EXPECT_LT(lo, 5.3f * c.factor);
        EXPECT_GT(hi, 7.7f * c.factor);
    }
}

TEST(MumBrowse, TheGroupChatUnfoldsInOrderBetweenRemarks) {
    MumScene m;
    Game& g = m.g;
    g.round.elapsed = 10.0f;
    g.mum.state = MumState::Browse;
    std::vector<std::string> said;
    // The cap is 1000 simulated seconds, so a chat that stalls fails the check below instead of
    // looping forever.
    for (int i = 0; i < 20000 && g.mum_watch.chat_i < 5; ++i) {
        g.mum.timer = 100.0f;  // keep her browsing
        update_mum(g, 0.05f);
        // Only a line set in this very step still has its full 2.6 s, so each is recorded once.
        // The exact comparison works because the value was assigned, not computed.
        if (g.mum.line_t == 2.6f) said.push_back(g.mum.line);
    }
    ASSERT_EQ(g.mum_watch.chat_i, 5);
    std::vector<std::string> arc;
    bool remark = false;
    // Anything not found in MUM_BROWSE is taken for chat, so a chat line that also stood in that
    // pool would go missing from arc.
    for (const std::string& s : said) {
        if (in(MUM_BROWSE, s)) remark = true;
        else arc.push_back(s);
    }
    EXPECT_EQ(arc, g.mum_watch.chat_arc);
    EXPECT_TRUE(remark);
}

TEST(MumBrowse, SheWalksBetweenBrowseSpots) {
    MumScene m;
    Game& g = m.g;
    g.mum.state = MumState::Browse;
    const Vec2 start = g.mum.p;
    float moved = 0.0f;
    for (int i = 0; i < 200; ++i) {
        g.mum.timer = 100.0f;
        Vec2 before = g.mum.p;
        m.steps(1);
        // Keeps the longest single step. At 42 units a second that is at most 4.2, so a jump
        // straight to a new spot would show.
        moved = std::max(moved, dist(before, g.mum.p));
    }
    EXPECT_GT(dist(start, g.mum.p), 50.0f);
    EXPECT_LE(moved, 42.0f * 0.1f + 1e-3f);
}

TEST(MumBrowse, CheckoutSpotsStayInTheLowerRightLane) {
    MumScene m(380.0f, "checkout");
    // The spot may differ from call to call, so many are drawn and each has to stay inside the
    // bounds.
    for (int i = 0; i < 200; ++i) {
        Vec2 p = mum_point(m.g);
        EXPECT_GE(p.x, 475.0f);
        EXPECT_LE(p.x, 595.0f);
        EXPECT_GE(p.y, 1520.0f);
        EXPECT_LE(p.y, 1960.0f);
    }
}
