#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "recording_canvas.h"
#include "test_game.h"

namespace {
void finish(Game& g, Outcome outcome = Outcome::Checkout) {
    g.outcome = outcome;
    g.finish_round();
}
}  // namespace

TEST(Tutorial, OnlyTheVeryFirstRoundIsTheTutorialAndSkipsTheIntroCard) {
    TestRig rig;
    Game& g = rig.g();
    ASSERT_EQ(g.rounds_played, 0);
    g.activate("play");
    EXPECT_TRUE(g.tut);
    EXPECT_EQ(g.screen, Screen::Play);
    EXPECT_EQ(g.round_mode(), "tutorial");
    EXPECT_FLOAT_EQ(g.mum.timer, 15.0f);
    // The pointed section is the lowest of the left wall, right beside the toddler.
    ASSERT_GE(g.tut_sec, 0);
    int lowest_left = -1;
    for (const auto& [id, slots] : g.sections)
        if (slots.front().p.x < 100.0f) lowest_left = std::max(lowest_left, id);
    EXPECT_EQ(g.tut_sec, lowest_left);

    finish(g);
    EXPECT_EQ(g.rounds_played, 1);
    for (int i = 0; i < 2; ++i) {
        g.activate("again");
        EXPECT_FALSE(g.tut);
        EXPECT_EQ(g.screen, Screen::Intro);
        finish(g, Outcome::Busted);
    }
}

TEST(Tutorial, QuittingTheFirstRoundGivesTheTutorialAgain) {
    ScratchDir dir;
    {
        TestRig rig(1, dir.path);
        Game& g = rig.g();
        g.activate("play");
        g.activate("pause");
        EXPECT_EQ(g.screen, Screen::Paused);
        g.activate("quit");
        EXPECT_EQ(g.screen, Screen::Title);
        EXPECT_EQ(g.rounds_played, 0);
        g.activate("play");
        EXPECT_TRUE(g.tut);
        EXPECT_EQ(g.screen, Screen::Play);
        g.activate("pause");
        g.activate("quit");
    }
    TestRig rig(1, dir.path);
    rig.g().activate("play");
    EXPECT_TRUE(rig.g().tut);
}

TEST(Tutorial, DailyAndPartyRoundsNeverRunIt) {
    TestRig rig;
    Game& g = rig.g();
    g.daily = true;
    g.start_round();
    EXPECT_FALSE(g.tut);
    EXPECT_EQ(g.screen, Screen::Intro);
    g.daily = false;
    g.party.players = 2;
    g.start_round();
    EXPECT_FALSE(g.tut);
    EXPECT_EQ(g.screen, Screen::Intro);
}

// The tutorial's first line says how to waddle with the hands last used: a finger, the keys the
// controls are on (the mouse is the keyboard player's), or a pad; a change of hands mid-line shows.
TEST(Tutorial, TheWaddleLineSpeaksToTheHandsInUse) {
    auto finger = [](Game& g, int index) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::TouchDown;
        ev.index = index;
        ev.pos = {g.vw / 2, g.vh / 2};
        g.on_input(ev);
        ev.kind = InputEvent::Kind::TouchUp;
        g.on_input(ev);
    };
    struct Case {
        const char* name;
        std::function<void(Game&)> use;
        const char* line;
    };
    const Case cases[] = {
        {"finger", [&](Game& g) { finger(g, 1); }, "DRAG ANYWHERE TO WADDLE"},
        {"mouse", [&](Game& g) { finger(g, 0); }, "WASD OR ARROWS TO WADDLE"},
        {"moved keys", [&](Game& g) {
             g.rebind("up", Key::I);
             g.rebind("left", Key::J);
             g.rebind("down", Key::K);
             g.rebind("right", Key::L);
             InputEvent ev;
             ev.kind = InputEvent::Kind::KeyDown;
             ev.key = Key::Up;
             g.on_input(ev);
         }, "IJKL OR ARROWS TO WADDLE"},
        {"pad stick", [](Game& g) {
             InputEvent ev;
             ev.kind = InputEvent::Kind::PadStick;
             ev.pos = {0.6f, 0};
             g.on_input(ev);
         }, "STICK OR D-PAD TO WADDLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRig rig;
        RecordingCanvas rec;
        Game& g = rig.g();
        g.pf.canvas = &rec;
        g.activate("play");
        ASSERT_TRUE(g.tut);
        c.use(g);
        g.frame(1.0f / 60.0f);
        g.draw();
        EXPECT_NE(rec.find(c.line), nullptr);
        for (const Case& other : cases) {
            if (std::string(other.line) != c.line) {
                EXPECT_EQ(rec.find(other.line), nullptr) << other.name;
            }
        }
    }
}
