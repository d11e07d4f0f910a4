/*
 * Checks two drawing helpers through what they leave on a recording canvas. button both paints a
 * face and registers a hit rectangle in input.btns, which on_input later uses to turn a tap into
 * an action. wobbly_word draws a word letter by letter, each inside its own pushed frame, and
 * returns the x where the word ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/palette.h"
#include "view/menus/menus.h"
#include "view/draw.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
InputEvent tap_at(Vec2 p) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::TouchDown;
    ev.index = 0;
    ev.pos = p;
    return ev;
}

// Bounds of every face drawn in colour c.
Rect face(const RecordingCanvas& rec, Color c) {
    for (const auto& p : rec.polys)
        if (p.col == c) return p.bounds;
    return {};
}
}  // namespace

TEST(Widgets, PressedButtonIsDrawnInsetButHitsItsWholeRect) {
    TestRig rig;
    RecordingCanvas rec;
    Game& g = rig.g();
    g.pf.canvas = &rec;
    const Rect r{100, 300, 400, 100};

    button(g, r, "GO", Action::Moves, true, 46);
    Rect up = face(rec, ACCENT);
    rec.clear();
    // Marks the button as held by its action's name, which is how button knows to draw it pressed.
    g.input.btn_down = "moves";
    button(g, r, "GO", Action::Moves, true, 46);
    Rect down = face(rec, ACCENT);

    // The pressed face is 5 units in on each side, so its corner moves by 5 while width and height
    // lose 10.
    EXPECT_NEAR(down.x - up.x, 5.0f, 1e-3f);
    EXPECT_NEAR(down.y - up.y, 5.0f, 1e-3f);
    EXPECT_NEAR(up.w - down.w, 10.0f, 1e-3f);
    EXPECT_NEAR(up.h - down.h, 10.0f, 1e-3f);
    ASSERT_FALSE(g.input.btns.empty());
    EXPECT_EQ(g.input.btns.back().r, r);
    // A corner inside the rectangle but outside the drawn face still counts.
    g.shell.screen = Screen::Title;
    // Two units in from the corner is less than the inset of 5, so this point misses the pressed
    // face.
    g.on_input(tap_at({r.x + 2, r.y + 2}));
    EXPECT_EQ(g.shell.screen, Screen::Moves);
}

TEST(Widgets, WobblyWordShrinksToFitAndStandsStillWhenCalm) {
    struct Case {
        const char* word;
        float size;
        bool calm;
        float drawn;  // the size every letter is drawn at
    };
    const Case cases[] = {
        {"SKRUMBLE", 150, false, 120},  // 800 wide in a 720 view
        {"SKRUMBLE", 150, true, 120},
        {"AISLE", 150, false, 150},  // 500 wide: fits
        {"AISLE", 150, true, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.calm ? " calm" : ""));
        TestRig rig;
        RecordingCanvas rec;
        Game& g = rig.g();
        g.pf.canvas = &rec;
        g.settings.calm_on = c.calm;
        // A time other than zero, so that a wobble has had a chance to move the letters.
        g.shell.t = 1.7f;
        float end = wobbly_word(g, c.word, 44, 500, c.size, WHITE, 4);
        const std::string w(c.word);
        // Every letter's outline first, then every fill, each fill in its outline's frame: a later
        // outline over an earlier fill would eat into the letter.
        const std::size_t n = w.size();
        // These must hold before the loop, which reads up to index 2n - 1 in both lists.
        ASSERT_EQ(rec.texts.size(), 2 * n);
        ASSERT_EQ(rec.pushes.size(), 2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            const auto& ink = rec.texts[i];
            const auto& fill = rec.texts[n + i];
            EXPECT_EQ(ink.s, w.substr(i, 1));
            EXPECT_EQ(fill.s, w.substr(i, 1));
            EXPECT_FLOAT_EQ(ink.size, c.drawn);
            EXPECT_FLOAT_EQ(fill.size, c.drawn);
            EXPECT_GT(ink.outline, 0.0f);
            // The outline pass has a fully transparent fill, and the second pass has no outline.
            EXPECT_EQ(ink.col.a, 0.0f);
            EXPECT_EQ(fill.outline, 0.0f);
            EXPECT_EQ(fill.col, WHITE);
            EXPECT_EQ(rec.pushes[i].origin.x, rec.pushes[n + i].origin.x);
            EXPECT_EQ(rec.pushes[i].origin.y, rec.pushes[n + i].origin.y);
            EXPECT_EQ(rec.pushes[i].angle, rec.pushes[n + i].angle);
        }
        // Each letter advances two thirds of its size: 8 letters at 120 take 640 and end at 684, 5
        // at 150 take 500 and end at 544.
        EXPECT_FLOAT_EQ(end, 44 + w.size() * c.drawn * 2 / 3);
        bool moving = false;
        for (const auto& p : rec.pushes) moving = moving || p.angle != 0.0f || p.origin.y != 500.0f;
        EXPECT_EQ(moving, !c.calm);
    }
}
