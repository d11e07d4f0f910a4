/*
 * Drives short scenes on a game state and checks how prizes drop, get picked up and turn into
 * timed powers. A TestRig supplies the game and records its sounds; prize_round clears the prize
 * cooldown and places the toddler. Each test then sets the few fields its case needs, acts through
 * knock, update_powers, grant_power or update_magnet, and reads the outcome from g.powers, g.score
 * and the items. Time passes in steps that the tests hand to the update calls, so clocks can be
 * compared with worked-out figures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sim/round/mess.h"
#include "sim/round/powerups.h"
#include "test_game.h"

namespace {
// Section 3 stands on the left wall, facing right into the lane.
constexpr int SEC = 3;

// The pointers lead into g.round.items itself, so they hold only as long as that vector neither
// grows nor is replaced.
std::vector<Item*> section(Game& g, int sec) {
    std::vector<Item*> out;
    for (Item& it : g.round.items)
        if (it.alive && it.shelf && it.sec == sec) out.push_back(&it);
    return out;
}

// Knocks every item of the section but the last, and hands that one back.
Item& all_but_last(Game& g, int sec) {
    // The list is taken once, before the first knock, so the loop does not depend on what a knock
    // does to the shelf flags. The section must hold at least one item, since back() needs one.
    std::vector<Item*> left = section(g, sec);
    for (std::size_t i = 0; i + 1 < left.size(); ++i) knock(g, *left[i], {}, true);
    return *left.back();
}

int pops_saying(const Game& g, const std::string& s) {
    int n = 0;
    for (const Pop& p : g.score.pops) n += p.s == s;
    return n;
}

// A cooldown of zero means a drop is due at once, so a test that expects none has to set up its
// own obstacle. The game belongs to the rig, which must outlive the returned reference.
Game& prize_round(TestRig& rig) {
    Game& g = rig.quiet_round();
    g.powers.prize_cd = 0.0f;
    g.toddler.pp = {185, 1600};
    return g;
}
}  // namespace

TEST(Prizes, ClearingASectionDropsOneOutFromItsFace) {
    // The lucky boost cuts the cooldown that follows a drop to six tenths: 14 * 0.6 = 8.4 seconds.
    for (bool lucky : {false, true}) {
        TestRig rig;
        Game& g = prize_round(rig);
        if (lucky) g.powers.boosts = {Boost::Lucky};
        Item& last = all_but_last(g, SEC);
        EXPECT_TRUE(g.powers.prizes.empty()) << "not while an item still stands";
        // Worked out before the knock, while the item still stands in its place: 60 units out
        // along the way it faces.
        const Vec2 expect = last.p + last.face * 60.0f;
        // Forgets the sounds of the earlier knocks, so the one chime counted below belongs to the
        // last item.
        rig.audio.played.clear();
        knock(g, last, {}, true);
        ASSERT_EQ(g.powers.prizes.size(), 1u);
        EXPECT_NEAR(dist(g.powers.prizes[0].p, expect), 0.0f, 0.5f);
        EXPECT_FLOAT_EQ(g.powers.prizes[0].t, 0.0f);
        EXPECT_NEAR(g.powers.prize_cd, lucky ? 8.4f : 14.0f, 1e-4f);
        EXPECT_EQ(pops_saying(g, "PRIZE!"), 1);
        EXPECT_EQ(rig.audio.count("chime"), 1);
    }
}

TEST(Prizes, ABlockedDropLeavesTheCooldownAlone) {
    struct Case {
        const char* what;
        float cd;
        int lying;
        bool wobbling;
    };
    // Each row leaves one obstacle in place and clears the other two, so a failure names the rule
    // that broke.
    const Case cases[] = {
        {"cooldown still running", 3.0f, 0, false},
        {"two prizes already down", 0.0f, 2, false},
        {"one item wobbling towards a fall", 0.0f, 0, true},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = prize_round(rig);
        g.powers.prize_cd = c.cd;
        g.powers.prizes.resize(static_cast<std::size_t>(c.lying), Prize{{600, 300}, 1.0f});
        std::vector<Item*> left = section(g, SEC);
        // The wobbling item is still alive and on its shelf. The loop below starts at 1 to leave
        // it there, so the section counts as not yet cleared although each other item is down.
        if (c.wobbling) left.front()->pend = 0.3f;
        for (std::size_t i = c.wobbling ? 1 : 0; i < left.size(); ++i) knock(g, *left[i], {}, true);
        EXPECT_EQ(g.powers.prizes.size(), static_cast<std::size_t>(c.lying)) << c.what;
        // A blocked drop must not start a new cooldown either, or the next prize would be put off
        // for nothing.
        EXPECT_FLOAT_EQ(g.powers.prize_cd, c.cd) << c.what;
    }
}

TEST(Prizes, ASpecialCanDropsOneWhateverLiesAbout) {
    TestRig rig;
    Game& g = prize_round(rig);
    // A running cooldown and two prizes on the floor would each stop a section's prize; the
    // special can has to get past both at once.
    g.powers.prize_cd = 5.0f;
    g.powers.prizes.resize(2, Prize{{600, 300}, 1.0f});
    Item& can = *section(g, SEC).front();
    can.special = true;
    const Vec2 expect = can.p + can.face * 60.0f;
    knock(g, can, {}, true);
    ASSERT_EQ(g.powers.prizes.size(), 3u);
    EXPECT_NEAR(dist(g.powers.prizes.back().p, expect), 0.0f, 0.5f);
    // The mark is used up by the drop, and the cooldown checked below keeps its 5 seconds: this
    // prize is not charged to it.
    EXPECT_FALSE(can.special);
    EXPECT_EQ(pops_saying(g, "SPECIAL CAN!"), 1);
    EXPECT_FLOAT_EQ(g.powers.prize_cd, 5.0f);
}

TEST(Prizes, WalkingOverOneGrantsAPowerAndAnUntakenOneVanishes) {
    TestRig rig;
    Game& g = prize_round(rig);
    // One prize for each outcome: 35 away is within reach, 15.9 s old passes 16 s in the 0.2 s
    // step (16.1), and the fresh one 60 away stays.
    g.powers.prizes = {Prize{g.toddler.pp + Vec2{35, 0}, 2.0f}, Prize{{600, 300}, 15.9f},
                       Prize{g.toddler.pp + Vec2{0, 60}, 0.0f}};
    update_powers(g, 0.2f);
    EXPECT_TRUE(g.powers.power.has_value());
    EXPECT_EQ(g.score.stats.get(Stat::Powers), 1);
    ASSERT_EQ(g.powers.prizes.size(), 1u) << "the taken one and the 16 s old one are gone";
    EXPECT_EQ(g.powers.prizes[0].p, (g.toddler.pp + Vec2{0, 60})) << "60 away is out of reach";

    // Puts the remaining prize right under the toddler, so that distance cannot be the reason it
    // is left lying.
    g.round.end_t = 1.0f;
    g.powers.prizes[0].p = g.toddler.pp;
    update_powers(g, 0.1f);
    EXPECT_EQ(g.score.stats.get(Stat::Powers), 1) << "nothing is taken once the round is over";
}

TEST(Powers, ANewPowerTakesOverWithAFullClockAndTheLastOneWearsOff) {
    TestRig rig;
    Game& g = prize_round(rig);
    grant_power(g, Power::Zoomies);
    ASSERT_EQ(g.score.stamps.size(), 1u);
    EXPECT_EQ(g.score.stamps[0].s, "ZOOMIES!");
    EXPECT_EQ(g.score.stamps[0].sub, "Too fast to be stopped. Or seen clearly.");
    // Thirty steps of 0.1 s use up about 3 s of the first power, so the 8.0 read after the second
    // grant is a fresh clock and not a remainder.
    for (int i = 0; i < 30; ++i) update_powers(g, 0.1f);
    grant_power(g, Power::Wrecking);
    EXPECT_EQ(g.powers.power, Power::Wrecking);
    EXPECT_FLOAT_EQ(g.powers.power_t, 8.0f);
    EXPECT_EQ(pops_saying(g, "(wore off)"), 0) << "replaced, not worn off";
    EXPECT_EQ(g.score.stats.get(Stat::Powers), 2);
    EXPECT_EQ(g.powers.powers_taken, (std::vector<Power>{Power::Zoomies, Power::Wrecking}));

    // 79 steps of 0.1 s leave about 0.1 s of the 8. The last step is 0.11 rather than 0.1 so that
    // rounding summed over the steps cannot keep the clock just above zero.
    for (int i = 0; i < 79; ++i) update_powers(g, 0.1f);
    EXPECT_EQ(g.powers.power, Power::Wrecking);
    update_powers(g, 0.11f);
    EXPECT_EQ(g.powers.power, std::nullopt);
    EXPECT_EQ(pops_saying(g, "(wore off)"), 1);
}

TEST(Powers, GrantingSetsEachOneUp) {
    struct Case {
        Power id;
        float t;
        float belly;
        float scream_cd;
    };
    // Belly starts at 10 and the scream cooldown at 4, so a row that repeats those numbers says
    // the power leaves them alone: Juice fills the belly, Sonic readies the scream, Pacifier does
    // neither but runs only 5 s.
    const Case cases[] = {
        {Power::Juice, 8.0f, 100.0f, 4.0f},
        {Power::Sonic, 8.0f, 10.0f, 0.0f},
        {Power::Pacifier, 5.0f, 10.0f, 4.0f},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = prize_round(rig);
        g.toddler.belly = 10.0f;
        g.toddler.scream_cd = 4.0f;
        grant_power(g, c.id);
        EXPECT_EQ(g.powers.power, c.id);
        EXPECT_FLOAT_EQ(g.powers.power_t, c.t) << c.id;
        EXPECT_FLOAT_EQ(g.toddler.belly, c.belly) << c.id;
        EXPECT_FLOAT_EQ(g.toddler.scream_cd, c.scream_cd) << c.id;
    }
}

TEST(Powers, TheMagnetFlingsLooseGroceriesAtTheNearestGrownUp) {
    struct Case {
        const char* what;
        bool shopper;
        float shopper_x;
        bool mum_near;
        bool orbit;
    };
    const Case cases[] = {
        {"a shopper close by", true, 185, true, false},
        {"a shopper leaving by a left exit: Mum instead", true, -10, true, false},
        {"nobody near: circling the toddler", false, 0, false, true},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = prize_round(rig);
        g.powers.power = Power::Magnet;
        g.powers.power_t = 8.0f;
        g.mum.state = MumState::Browse;
        // Mum stands 300 above the toddler, or more than 1500 away in the case where nobody is
        // near. The shopper of the first case is 250 below and so wins over her.
        g.mum.p = c.mum_near ? g.toddler.pp + Vec2{0, -300} : Vec2{535, 100};
        if (c.shopper) {
            Shopper s;
            s.state = ShopperState::Browse;
            s.p = {c.shopper_x, g.toddler.pp.y + 250};
            g.crowd.shoppers.push_back(s);
        }
        // A copy, because the assignment below replaces the whole list it is taken from. Both
        // loose items share its salt, which sets the phase of the circling.
        Item loose = g.round.items.front();
        loose.shelf = false;
        loose.p = g.toddler.pp + Vec2{50, 0};
        loose.v = {};
        loose.age = 23.0f;
        g.round.items = {loose, loose};
        g.round.items[1].p = g.toddler.pp + Vec2{0, 210};  // out of the magnet's reach

        update_magnet(g, 0.1f);
        const Item& it = g.round.items[0];
        Vec2 aim =
            c.orbit ? g.toddler.pp + Vec2{std::cos(3 * g.shell.t + it.salt), std::sin(3 * g.shell.t + it.salt)} * 60.0f
                    : (c.shopper && c.shopper_x > 0 ? g.crowd.shoppers[0].p : g.mum.p);
        // From rest the speed closes in on 340 at a rate of 4 per second: after 0.1 s it is 340 *
        // (1 - e^-0.4), about 112.
        const float speed = 340.0f * (1.0f - std::exp(-0.4f));
        EXPECT_NEAR(it.v.length(), speed, 0.5f) << c.what;
        EXPECT_GT(it.v.unit().dot((aim - it.p).unit()), 0.999f) << c.what;
        // Being pulled brings the age down from 23 to 21 in a single step.
        EXPECT_FLOAT_EQ(it.age, 21.0f) << c.what;
        EXPECT_EQ(g.round.items[1].v, Vec2{}) << c.what;
    }
}
