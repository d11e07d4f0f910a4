/*
 * Checks when the tutorial round runs and what its first line tells the player. A round started
 * with activate or start_round is the tutorial while progress.rounds_played is 0, unless it is a
 * daily or party round, and finish_round is what raises that count. The line's wording depends on
 * the input last used, so those tests send input events, draw into a recording canvas and search
 * its texts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sim/progress/progress.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/shell/overlay_places.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
void finish(Game& g, Outcome outcome = Outcome::Checkout) {
    g.round.outcome = outcome;
    finish_round(g);
}
}  // namespace

TEST(Tutorial, OnlyTheVeryFirstRoundIsTheTutorialAndSkipsTheIntroCard) {
    TestRig rig;
    Game& g = rig.g();
    ASSERT_EQ(g.progress.rounds_played, 0);
    activate(g, Action::Play);
    EXPECT_TRUE(g.round.tut);
    EXPECT_EQ(g.shell.screen, Screen::Play);
    EXPECT_EQ(round_mode(g), "tutorial");
    EXPECT_FLOAT_EQ(g.mum.timer, 15.0f);
    // The pointed section is the lowest of the left wall, right beside the toddler.
    ASSERT_GE(g.round.tut_sec, 0);
    // Section ids grow down the wall, so the highest id whose first slot lies left of x 100 is the
    // lowest section. If none matched, -1 would fail against the check above.
    int lowest_left = -1;
    for (const auto& [id, slots] : g.round.sections)
        if (slots.front().p.x < 100.0f) lowest_left = std::max(lowest_left, id);
    EXPECT_EQ(g.round.tut_sec, lowest_left);

    finish(g);
    EXPECT_EQ(g.progress.rounds_played, 1);
    // Two further rounds, so that one follows a checkout and the other a bust; neither outcome
    // brings the tutorial back.
    for (int i = 0; i < 2; ++i) {
        activate(g, Action::Again);
        EXPECT_FALSE(g.round.tut);
        EXPECT_EQ(g.shell.screen, Screen::Intro);
        finish(g, Outcome::Busted);
    }
}

TEST(Tutorial, QuittingTheFirstRoundGivesTheTutorialAgain) {
    // Declared before the rigs so that the directory outlives both of them.
    ScratchDir dir;
    {
        TestRig rig(1, dir.path);
        Game& g = rig.g();
        activate(g, Action::Play);
        activate(g, Action::Pause);
        EXPECT_EQ(g.shell.screen, Screen::Paused);
        activate(g, Action::Quit);
        EXPECT_EQ(g.shell.screen, Screen::Title);
        EXPECT_EQ(g.progress.rounds_played, 0);
        activate(g, Action::Play);
        EXPECT_TRUE(g.round.tut);
        EXPECT_EQ(g.shell.screen, Screen::Play);
        activate(g, Action::Pause);
        activate(g, Action::Quit);
    }
    // A second rig on the same directory, made after the first is gone, acts as a restart of the
    // game: the quit rounds must not have been saved as played.
    TestRig rig(1, dir.path);
    activate(rig.g(), Action::Play);
    EXPECT_TRUE(rig.g().round.tut);
}

TEST(Tutorial, DailyAndPartyRoundsNeverRunIt) {
    TestRig rig;
    Game& g = rig.g();
    // No round has been finished here, so only the daily flag keeps the tutorial away.
    g.modes.daily = true;
    start_round(g);
    EXPECT_FALSE(g.round.tut);
    EXPECT_EQ(g.shell.screen, Screen::Intro);
    // Switched off again so that the party case has to hold on its own.
    g.modes.daily = false;
    g.modes.party.players = 2;
    start_round(g);
    EXPECT_FALSE(g.round.tut);
    EXPECT_EQ(g.shell.screen, Screen::Intro);
}

// The tutorial's first line says how to waddle with the hands last used: a finger, the keys the
// controls are on (the mouse is the keyboard player's), or a pad; a change of hands mid-line shows.
TEST(Tutorial, TheWaddleLineSpeaksToTheHandsInUse) {
    // The index tells the pointers apart: 0 is the mouse and 1 a finger. Press and release at the
    // same spot leave nothing held down.
    auto finger = [](Game& g, int index) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::TouchDown;
        ev.index = index;
        ev.pos = {g.shell.vw / 2, g.shell.vh / 2};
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
        {"moved keys",
         [&](Game& g) {
             // The line lists the keys in the order up, left, down, right, hence IJKL.
             rebind(g, Control::Up, Key::I);
             rebind(g, Control::Left, Key::J);
             rebind(g, Control::Down, Key::K);
             rebind(g, Control::Right, Key::L);
             InputEvent ev;
             ev.kind = InputEvent::Kind::KeyDown;
             // An arrow key, not one of the rebound letters: the arrows count as keyboard use, and
             // the line still names the new letters.
             ev.key = Key::Up;
             g.on_input(ev);
         },
         "IJKL OR ARROWS TO WADDLE"},
        {"pad stick",
         [](Game& g) {
             InputEvent ev;
             ev.kind = InputEvent::Kind::PadStick;
             ev.pos = {0.6f, 0};
             g.on_input(ev);
         },
         "STICK OR D-PAD TO WADDLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRig rig;
        RecordingCanvas rec;
        Game& g = rig.g();
        g.pf.canvas = &rec;
        activate(g, Action::Play);
        ASSERT_TRUE(g.round.tut);
        // The input comes after the round has started, so the line has to follow a change made
        // during play.
        c.use(g);
        g.frame(1.0f / 60.0f);
        g.draw();
        EXPECT_NE(rec.find(c.line), nullptr);
        for (const Case& other : cases) {
            // Compared by line, which skips the case itself; every other wording must be absent,
            // so two lines can never show together.
            if (std::string(other.line) != c.line) {
                EXPECT_EQ(rec.find(other.line), nullptr) << other.name;
            }
        }
    }
}

TEST(Tutorial, TheWaddleLineMovesBelowARaisedPaPanel) {
    TestRig rig;
    RecordingCanvas rec;
    Game& g = rig.g();
    g.pf.canvas = &rec;
    activate(g, Action::Play);
    ASSERT_TRUE(g.round.tut);
    g.frame(1.0f / 60.0f);
    pa_say(g, "Welcome in! Trolleys to the left, patience to the right.", true);
    g.score.pa_high = true;
    // Fixes the wording, so that the search below knows which line to look for.
    g.input.hands = Hands::Touch;
    g.draw();
    const auto* line = rec.find("DRAG ANYWHERE TO WADDLE");
    ASSERT_NE(line, nullptr);
    // The text's position less its size gives roughly the top of the letters, which must not reach
    // into the panel.
    EXPECT_GE(line->pos.y - line->size, pa_box(g, true).bottom());
}
