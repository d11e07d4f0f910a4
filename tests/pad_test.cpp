// The gamepad on its own: a round played from the title through the menus and back with no key
// or touch, and what each button means in play and on the menus.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/shell/input.h"
#include "pad_round.h"
#include "test_game.h"

namespace {
void send(Game& g, InputEvent::Kind k, PadButton b) {
    InputEvent ev;
    ev.kind = k;
    ev.pad = b;
    g.on_input(ev);
}
void tap(Game& g, PadButton b) {
    send(g, InputEvent::Kind::PadDown, b);
    send(g, InputEvent::Kind::PadUp, b);
}
void stick(Game& g, Vec2 v) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::PadStick;
    ev.pos = v;
    g.on_input(ev);
}
void step(Game& g) { pad_step(g); }
}  // namespace

TEST(Pad, PlaysARoundThroughTheMenusWithNoKeyOrTouch) {
    TestRig rig;
    Game& g = rig.g();
    PadDriver pad{[&g](PadButton b, bool down) {
                      send(g, down ? InputEvent::Kind::PadDown : InputEvent::Kind::PadUp, b);
                  },
                  [&g](Vec2 v) { stick(g, v); }};
    play_round_with_pad(rig, pad);
}

TEST(Pad, ButtonsInPlay) {
    TestRig rig;
    Game& g = rig.quiet_round();
    step(g);
    // The d-pad moves like the arrow keys, diagonals at full speed, and outranks the stick.
    send(g, InputEvent::Kind::PadDown, PadButton::Up);
    send(g, InputEvent::Kind::PadDown, PadButton::Left);
    stick(g, {0.5f, 0.0f});
    EXPECT_NEAR(input_vector(g).x, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(input_vector(g).y, -std::sqrt(0.5f), 1e-5f);
    send(g, InputEvent::Kind::PadUp, PadButton::Up);
    send(g, InputEvent::Kind::PadUp, PadButton::Left);
    EXPECT_NEAR(input_vector(g).x, 0.5f, 1e-6f) << "a half push walks at half speed";
    stick(g, {});
    EXPECT_EQ(input_vector(g).length(), 0.0f);

    // East held is Code Brown: a full belly starts it on the press and lets go on the release.
    g.toddler.belly = 100.0f;
    send(g, InputEvent::Kind::PadDown, PadButton::East);
    EXPECT_GE(g.toddler.brown_hold, 0.0f);
    send(g, InputEvent::Kind::PadUp, PadButton::East);
    EXPECT_LT(g.toddler.brown_hold, 0.0f);
    EXPECT_EQ(g.shell.screen, Screen::Play) << "east is no back button in play";
}

TEST(Pad, MenusFocusTheBiggestButtonFirstAndEastGoesBack) {
    TestRig rig;
    Game& g = rig.g();
    g.progress.rounds_played = 5;
    step(g);
    ASSERT_NE(focused(g), nullptr);
    EXPECT_EQ(focused(g)->id, "play");
    // Down and back up returns to where it started; pressing into an edge stays put.
    tap(g, PadButton::Down);
    step(g);
    const std::string below = focused(g)->id;
    EXPECT_NE(below, "play");
    tap(g, PadButton::Up);
    step(g);
    EXPECT_EQ(focused(g)->id, "play");
    for (int i = 0; i < 12; ++i) tap(g, PadButton::Up);
    EXPECT_NE(focused(g), nullptr);
    g.shell.screen = Screen::Settings;
    step(g);
    tap(g, PadButton::East);
    EXPECT_EQ(g.shell.screen, Screen::Title);
    // A touch hides the ring again until the pad is used.
    EXPECT_TRUE(g.input.focus_shown);
    InputEvent touch;
    touch.kind = InputEvent::Kind::TouchDown;
    touch.pos = {1, 1};
    g.on_input(touch);
    EXPECT_FALSE(g.input.focus_shown);
}

TEST(Pad, PauseCardOverABoostOfferWalksItsOwnButtons) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.powers.picking = {Boost::Banana, Boost::Keeper};
    step(g);
    press_button(g, Action::Pause);
    ASSERT_EQ(g.shell.screen, Screen::Paused);
    step(g);
    // The d-pad walks the card's buttons, as the arrow keys do: the offer waits under the card.
    InputEvent down;
    down.kind = InputEvent::Kind::KeyDown;
    down.key = Key::Down;
    g.on_input(down);
    step(g);
    ASSERT_NE(focused(g), nullptr);
    EXPECT_EQ(focused(g)->id, "quit");
    tap(g, PadButton::Up);
    step(g);
    EXPECT_EQ(focused(g)->id, "resume");
    tap(g, PadButton::Down);
    step(g);
    EXPECT_EQ(focused(g)->id, "quit");
    tap(g, PadButton::Up);
    step(g);
    tap(g, PadButton::South);
    EXPECT_EQ(g.shell.screen, Screen::Play);
    EXPECT_FALSE(g.powers.picking.empty());
}
