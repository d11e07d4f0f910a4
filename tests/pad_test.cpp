// The gamepad on its own: a round played from the title through the menus and back with no key
// or touch, and what each button means in play and on the menus.
#include <gtest/gtest.h>

#include <cmath>

#include "test_game.h"

namespace {
constexpr float DT = 1.0f / 60.0f;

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
void step(Game& g, float dt = DT) {
    g.frame(dt);
    g.draw();
}

// Walks the focus onto id with the d-pad alone, a frame drawn after every press.
bool focus_on(Game& g, const std::string& id) {
    for (int n = 0; n < 24; ++n) {
        const ButtonHit* at = g.focused();
        if (!at) return false;
        if (at->id == id) return true;
        const ButtonHit* want = nullptr;
        for (const ButtonHit& h : g.btns)
            if (h.id == id) want = &h;
        if (!want) return false;
        const Vec2 d = want->r.centre() - at->r.centre();
        const PadButton b = std::fabs(d.x) > std::fabs(d.y) ? (d.x > 0 ? PadButton::Right : PadButton::Left)
                                                            : (d.y > 0 ? PadButton::Down : PadButton::Up);
        tap(g, b);
        step(g);
    }
    return false;
}

void press(Game& g, const std::string& id) {
    ASSERT_TRUE(focus_on(g, id)) << "the d-pad reaches " << id << " on " << g.screen;
    tap(g, PadButton::South);
    step(g);
}
}  // namespace

TEST(Pad, PlaysARoundThroughTheMenusWithNoKeyOrTouch) {
    TestRig rig;
    rig.device.pad = true;
    Game& g = rig.g();
    g.rounds_played = 5;
    step(g);
    ASSERT_EQ(g.screen, "title");
    press(g, "play");
    ASSERT_EQ(g.screen, "aisles");
    press(g, "aisle:zindle");
    ASSERT_EQ(g.screen, "intro");
    press(g, "go");
    ASSERT_EQ(g.screen, "play");

    // The stick walks the toddler; south screams and the pad rumbles.
    const Vec2 start = g.pp;
    stick(g, {1.0f, 0.0f});
    for (int i = 0; i < 30; ++i) step(g);
    stick(g, {});
    EXPECT_GT(g.pp.x - start.x, 40.0f);
    tap(g, PadButton::South);
    EXPECT_EQ(g.stats["screams"], 1);
    EXPECT_FALSE(rig.device.rumbles.empty());

    // Start pauses and resumes.
    tap(g, PadButton::Start);
    EXPECT_EQ(g.screen, "paused");
    tap(g, PadButton::Start);
    EXPECT_EQ(g.screen, "play");

    // The round plays out; a boost card, if one comes, is picked with south.
    for (int i = 0; i < 20000 && g.screen == "play"; ++i) {
        if (!g.picking.empty()) tap(g, PadButton::South);
        step(g, 0.05f);
    }
    ASSERT_EQ(g.screen, "results");
    for (int i = 0; i < 60; ++i) step(g);
    tap(g, PadButton::East);
    EXPECT_EQ(g.screen, "title");
    EXPECT_TRUE(rig.keys.down.empty());
}

TEST(Pad, ButtonsInPlay) {
    TestRig rig;
    Game& g = rig.quiet_round();
    step(g);
    // The d-pad moves like the arrow keys, diagonals at full speed, and outranks the stick.
    send(g, InputEvent::Kind::PadDown, PadButton::Up);
    send(g, InputEvent::Kind::PadDown, PadButton::Left);
    stick(g, {0.5f, 0.0f});
    EXPECT_NEAR(g.input_vector().x, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(g.input_vector().y, -std::sqrt(0.5f), 1e-5f);
    send(g, InputEvent::Kind::PadUp, PadButton::Up);
    send(g, InputEvent::Kind::PadUp, PadButton::Left);
    EXPECT_NEAR(g.input_vector().x, 0.5f, 1e-6f) << "a half push walks at half speed";
    stick(g, {});
    EXPECT_EQ(g.input_vector().length(), 0.0f);

    // East held is Code Brown: a full belly starts it on the press and lets go on the release.
    g.belly = 100.0f;
    send(g, InputEvent::Kind::PadDown, PadButton::East);
    EXPECT_GE(g.brown_hold, 0.0f);
    send(g, InputEvent::Kind::PadUp, PadButton::East);
    EXPECT_LT(g.brown_hold, 0.0f);
    EXPECT_EQ(g.screen, "play") << "east is no back button in play";
}

TEST(Pad, MenusFocusTheBiggestButtonFirstAndEastGoesBack) {
    TestRig rig;
    Game& g = rig.g();
    g.rounds_played = 5;
    step(g);
    ASSERT_NE(g.focused(), nullptr);
    EXPECT_EQ(g.focused()->id, "play");
    // Down and back up returns to where it started; pressing into an edge stays put.
    tap(g, PadButton::Down);
    step(g);
    const std::string below = g.focused()->id;
    EXPECT_NE(below, "play");
    tap(g, PadButton::Up);
    step(g);
    EXPECT_EQ(g.focused()->id, "play");
    for (int i = 0; i < 12; ++i) tap(g, PadButton::Up);
    EXPECT_NE(g.focused(), nullptr);
    g.screen = "settings";
    step(g);
    tap(g, PadButton::East);
    EXPECT_EQ(g.screen, "title");
    // A touch hides the ring again until the pad is used.
    EXPECT_TRUE(g.pad_used);
    InputEvent touch;
    touch.kind = InputEvent::Kind::TouchDown;
    touch.pos = {1, 1};
    g.on_input(touch);
    EXPECT_FALSE(g.pad_used);
}
