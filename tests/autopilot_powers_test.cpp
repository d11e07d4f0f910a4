#include <gtest/gtest.h>

#include "tools/autopilot.h"
#include "sim/round/powerups.h"
#include "test_game.h"

namespace {
// One frame as the app runs it: update, draw, then the bot looks at what was drawn.
void frame(Game& g, Autopilot& ap) {
    g.frame(1.0f / 60.0f);
    g.draw();
    ap.step(1.0f / 60.0f);
}
}  // namespace

TEST(AutopilotPowers, TapsTheCardThatCompletesAPairAfterReadingThem) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.powers.boosts = {Boost::Lava};
    g.score.combo = 10;
    offer_boosts(g);
    g.powers.picking = {Boost::Keeper, Boost::Banana, Boost::Angel};
    Autopilot ap(g, 7);
    int frames = 0;
    while (!g.powers.picking.empty() && frames < 300) {
        frame(g, ap);
        ++frames;
    }
    EXPECT_GE(frames, 30) << "a person reads the cards first";
    EXPECT_EQ(g.powers.boosts, (std::vector<Boost>{Boost::Lava, Boost::Banana}));
    EXPECT_EQ(g.input.btn_down, "boost:banana") << "tapped on the card as drawn";
}

TEST(AutopilotPowers, FetchesAPrizeWhileMumIsBusyButNotUnderHerNose) {
    for (bool near_mum : {false, true}) {
        TestRig rig;
        Game& g = rig.quiet_round();
        g.toddler.pp = {185, 1500};
        const Vec2 mum_at = near_mum ? Vec2{535, 1100} : Vec2{185, 300};
        // Across the store, off any way the toddler would run past by chance.
        g.powers.prizes.push_back({{535, 1250}, 0.0f});
        Autopilot ap(g, 3);
        for (int i = 0; i < 300 && !g.powers.power; ++i) {
            // Mum browses on the spot, never looking up.
            g.mum.p = mum_at;
            g.mum.state = MumState::Browse;
            g.mum.timer = 99.0f;
            frame(g, ap);
        }
        EXPECT_EQ(!g.powers.power, near_mum) << (near_mum ? "next to Mum" : "Mum far off");
    }
}
