// The bot taps only what the last draw pass put on screen: a button it wants and cannot find
// fails the run, on stderr, instead of acting behind the screen's back.
#include <gtest/gtest.h>

#include "app/autopilot.h"
#include "app/options.h"
#include "app/round_watch.h"
#include "test_game.h"

TEST(AutopilotTaps, AMissingButtonFailsTheRunAndNothingIsPressed) {
    for (bool drawn : {true, false}) {
        TestRig rig;
        Game& g = rig.g();
        Options o;
        o.autopilot = true;
        Autopilot bot(g, 1);
        RoundWatch watch(o, g, bot);
        FrameTimes f;
        f.dt = 1.0f / 60.0f;
        bool going = true;
        // The title's PLAY!, after the bot's pause for reading the menu.
        for (int i = 0; i < 60 && going && g.screen == "title"; ++i) {
            g.frame(f.dt);
            if (drawn) g.draw();
            going = watch.after_frame(f);
        }
        if (drawn) {
            EXPECT_TRUE(going);
            EXPECT_NE(g.screen, "title") << "PLAY! was tapped";
            EXPECT_EQ(watch.status(), 0);
            EXPECT_EQ(bot.missed_button, "");
        } else {
            EXPECT_FALSE(going) << "the run stops";
            EXPECT_EQ(watch.status(), 1);
            EXPECT_EQ(bot.missed_button, "play");
            EXPECT_EQ(g.screen, "title") << "no button, no press";
        }
    }
}
