#include <gtest/gtest.h>

#include <cstddef>

#include "sim/shell/screen_rules.h"
#include "test_game.h"
#include "view/screen_draws.h"

namespace {
// Both tables are indexed by the enum: an entry out of place would hand one screen another's rules.
TEST(ScreenTables, EveryScreenHasItsOwnEntries) {
    for (std::size_t i = 0; i < SCREEN_NAMES.names.size(); ++i) {
        const auto s = static_cast<Screen>(i);
        EXPECT_EQ(screen_rules(s).screen, s);
        EXPECT_NE(screen_rules(s).back, nullptr) << s;
        EXPECT_NE(screen_rules(s).update, nullptr) << s;
        EXPECT_NE(screen_rules(s).escape, nullptr) << s;
        EXPECT_EQ(screen_draw(s).screen, s);
        EXPECT_NE(screen_draw(s).draw, nullptr) << s;
    }
}

// The results' age and the title's wait for a second back count on their own screen and stand at
// nought on every other, so coming back to the results waits for the keys again.
TEST(ScreenTables, ClocksRunOnlyOnTheirOwnScreen) {
    constexpr float DT = 1.0f / 30.0f;
    for (std::size_t i = 0; i < SCREEN_NAMES.names.size(); ++i) {
        const auto s = static_cast<Screen>(i);
        TestRig rig;
        Game& g = rig.free_round();
        g.shell.screen = s;
        g.shell.results_age = 1.0f;
        g.input.leave_t = 1.0f;
        g.frame(DT);
        EXPECT_FLOAT_EQ(g.shell.results_age, s == Screen::Results ? 1.0f + DT : 0.0f) << s;
        EXPECT_FLOAT_EQ(g.input.leave_t, s == Screen::Title ? 1.0f - DT : 0.0f) << s;
    }
}

// A screen value past the enum (none is ever set, but a bad one must not index past the tables)
// stays put through back, keys, the pad, a tap and a frame, and draws nothing.
TEST(ScreenTables, AScreenPastTheEndDoesNothing) {
    TestRig rig;
    Game& g = rig.g();
    const auto past = static_cast<Screen>(SCREEN_NAMES.names.size());
    g.shell.screen = past;
    g.frame(1.0f / 30.0f);
    g.draw();
    EXPECT_TRUE(g.input.btns.empty());
    for (const Key k : {Key::Escape, Key::Enter, Key::Space, Key::P}) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::KeyDown;
        ev.key = k;
        g.on_input(ev);
    }
    for (const PadButton b : {PadButton::East, PadButton::Start, PadButton::South, PadButton::Up}) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::PadDown;
        ev.pad = b;
        g.on_input(ev);
    }
    InputEvent touch;
    touch.kind = InputEvent::Kind::TouchDown;
    touch.index = 1;
    touch.pos = {100, 100};
    g.on_input(touch);
    g.on_lifecycle(Lifecycle::Back);
    g.on_lifecycle(Lifecycle::Pause);
    EXPECT_EQ(g.shell.screen, past);
    EXPECT_LT(g.input.joy_idx, 0);
    EXPECT_FALSE(g.shell.quit_requested);
}
}  // namespace
