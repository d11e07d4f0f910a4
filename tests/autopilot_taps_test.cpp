// The bot taps only what the last draw pass put on screen: a button it wants and cannot find
// fails the run, on stderr, instead of acting behind the screen's back. Only a bot told that no
// draw pass runs at all (a capture's undrawn set-up) goes to the actions by id.
#include <gtest/gtest.h>

#include "tools/autopilot.h"
#include "app/options.h"
#include "tools/round_watch.h"
#include "test_game.h"

TEST(AutopilotTaps, AButtonNotDrawnFailsTheRunUnlessNothingIsEverDrawn) {
    struct Case {
        bool drawn, undrawn_bot, fails;
    };
    for (const Case c : {Case{true, false, false}, Case{false, false, true}, Case{false, true, false}}) {
        TestRig rig;
        Game& g = rig.g();
        Options o;
        o.autopilot = true;
        Autopilot bot(g, 1);
        bot.undrawn = c.undrawn_bot;
        RoundWatch watch(o, g, bot);
        FrameTimes f;
        f.dt = 1.0f / 60.0f;
        bool going = true;
        // The title's PLAY!, after the bot's pause for reading the menu.
        for (int i = 0; i < 60 && going && g.shell.screen == Screen::Title; ++i) {
            g.frame(f.dt);
            if (c.drawn) g.draw();
            going = watch.after_frame(f);
        }
        SCOPED_TRACE(std::string(c.drawn ? "drawn" : "undrawn") + (c.undrawn_bot ? ", bot told" : ""));
        EXPECT_EQ(going, !c.fails);
        EXPECT_EQ(watch.status(), c.fails ? 1 : 0);
        EXPECT_EQ(bot.missed_button, c.fails ? "play" : "");
        if (c.fails)
            EXPECT_EQ(g.shell.screen, Screen::Title) << "no button, no press";
        else
            EXPECT_NE(g.shell.screen, Screen::Title) << "PLAY! was pressed";
    }
}
